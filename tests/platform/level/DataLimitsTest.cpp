// Level data that is out of range or shaped to exhaust the loader: one clear error naming the
// file, nothing created, the running level untouched; and hierarchies of any depth built at run
// time neither overflow the stack nor crash.

#include "tests/platform/core/Recorder.h"

#include "platform/kit/LocalKitDef.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder for data files and points the template library at it. The
// library and the asset database are global, so they are emptied again afterwards.
class DataLimits : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::RegisterTestTypes();
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process reuse the path, which is why TearDown deletes it.
        dir = fs::temp_directory_path() / ("cinema-limits-" + std::to_string(::getpid()));
        fs::create_directories(dir / "templates");
        TemplateLibrary::Clear();
        TemplateLibrary::SetFolder((dir / "templates").string());
    }
    void TearDown() override {
        TemplateLibrary::Clear();
        // Lets go of the folder before it is deleted, so later tests do not look for templates in
        // a path that is gone.
        TemplateLibrary::SetFolder({});
        AssetDatabase::Clear();
        fs::remove_all(dir);
    }
    void WriteTemplate(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a loader reads it.
        std::ofstream(dir / "templates" / (name + ".json")) << text;
    }
    // Loads `text` beside an existing object and expects one error containing `fragment`.
    void ExpectRefused(const std::string& text, const std::string& fragment) {
        GameObject::Create("existing");
        // Counted after "existing" is made, so repeated calls in one test work. An equal count
        // afterwards shows that nothing was created and nothing removed.
        const int before = engine.world().objectCount();
        std::string error;
        EXPECT_FALSE(LevelLoader::LoadAdditive(text, "levels/Limit.json", error));
        // rfind limited to position 0 is a "starts with" test: the message must open with the
        // level's path, even when the fault lies in a template.
        EXPECT_EQ(error.rfind("levels/Limit.json:", 0), 0u) << error;
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
        EXPECT_LT(error.size(), 600u) << "one short line, not a chain";
        EXPECT_EQ(engine.world().objectCount(), before);
    }

    // Has the same name as the namespace; inside these tests `engine` means this object, and a new
    // one with its own world is made for each test.
    Engine engine;
    fs::path dir;
};

struct NumberCase {
    const char* name;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfRangeNumbers : public DataLimits, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(OutOfRangeNumbers, AreOneErrorOfTheFile) {
    ExpectRefused(GetParam().text, GetParam().message);
}

// The values fail at different stages. 1e400 exceeds the largest double, about 1.8e308, so parsing
// fails. 1e300 and 1e39 are valid doubles but exceed the largest float, about 3.4e38, so a range
// check must catch them. The layer is 2^64 - 1, which fits only an unsigned 64-bit number.
const NumberCase kNumbers[] = {
    {"BeyondDouble", R"({"objects": [{"id": "a", "transform": {"position": [1e400, 0, 0]}}]})",
     "not valid JSON"},
    {"BeyondFloatInAPose", R"({"objects": [{"id": "a", "transform": {"scale": [1e300, 1, 1]}}]})",
     "out of range"},
    {"JustBeyondFloat", R"({"objects": [{"id": "a", "transform": {"rotation": [0, 1e39, 0]}}]})",
     "out of range"},
    {"HugeLayer", R"({"objects": [{"id": "a", "layer": 18446744073709551615}]})",
     "\"layer\" must be a whole number"},
};

// Case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Level, OutOfRangeNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataLimits, ATemplateWithANumberBeyondDoubleFailsTheLevelThatUsesIt) {
    WriteTemplate("Bad", R"({"objects": [{"id": "root", "transform": {"position": [0, 1e400, 0]}}]})");
    // The message starts with the level's path and also names the template file, so both the user
    // of the template and the place of the fault can be found.
    ExpectRefused(R"({"objects": [{"id": "a", "template": "Bad"}]})", "Bad.json: not valid JSON");
}

TEST_F(DataLimits, AssetsKitAndRemoteValuesBeyondDoubleAreLoggedAndSkipped) {
    std::ofstream(dir / "huge.json") << R"({"type": "TestSettingsUnknown", "fields": {"x": 1e400}})";
    LogCapture log;
    // The result counts the files that failed, here one.
    EXPECT_EQ(AssetDatabase::LoadFolder(dir.string()), 1);
    EXPECT_TRUE(log.ContainsFragment("huge.json: not valid JSON")) << "asset folder";
    EXPECT_EQ(AssetDatabase::LoadFromText(R"({"type": "X", "fields": {"y": -1e400}})", "inline.json"),
              nullptr);
    EXPECT_TRUE(log.ContainsFragment("inline.json: not valid JSON"));

    LocalKitDef def;
    std::string error;
    // Parse logs nothing that is checked here; it returns false and hands the reason back in
    // `error`.
    EXPECT_FALSE(LocalKitDef::Parse(R"({"rewarded": {"seconds": 1e400}})", def, error));
    EXPECT_NE(error.find("406"), std::string::npos) << error;
}

TEST_F(DataLimits, TemplatesNestedPastTheLimitGiveOneShortError) {
    // A chain of templates, each holding the next: far past the limit, so a recursive load would
    // need thousands of frames of stack.
    const int chain = 3 * TemplateLibrary::kMaxNesting;
    // T0 holds T1, T1 holds T2 and so on, so loading T0 alone leads through the whole chain.
    for (int i = 0; i < chain; ++i) {
        WriteTemplate("T" + std::to_string(i),
                      R"({"objects": [{"id": "r", "template": "T)" + std::to_string(i + 1) + R"("}]})");
    }
    // Ends the chain with a valid template, so depth is the only thing wrong with it.
    WriteTemplate("T" + std::to_string(chain), R"({"objects": [{"id": "leaf"}]})");
    ExpectRefused(R"({"objects": [{"id": "a", "template": "T0"}]})",
                  "templates nest deeper than " + std::to_string(TemplateLibrary::kMaxNesting));

    // A chain within the limit loads.
    WriteTemplate("S0", R"({"objects": [{"id": "r", "template": "S1"}]})");
    WriteTemplate("S1", R"({"objects": [{"id": "leaf"}]})");
    std::string error;
    EXPECT_TRUE(
        LevelLoader::LoadAdditive(R"({"objects": [{"id": "a", "template": "S0"}]})", "ok.json", error))
        << error;
}

// Builds a level with one straight line of objects, o0 at the top and each next one the child of
// the one before. `leafFirst` reverses only the order in the list: Chain(3, true) lists o2, o1,
// o0, so children come before the parents they name.
std::string Chain(int depth, bool leafFirst) {
    std::string objects;
    for (int i = 0; i < depth; ++i) {
        const int n = leafFirst ? depth - 1 - i : i;
        std::string o = R"({"id": "o)" + std::to_string(n) + "\"";
        // o0 has no parent and is the root of the chain.
        if (n > 0) o += R"(, "parent": "o)" + std::to_string(n - 1) + "\"";
        objects += (objects.empty() ? "" : ",") + o + "}";
    }
    return R"({"objects": [)" + objects + "]}";
}

TEST_F(DataLimits, HierarchiesDeeperThanTheLimitAreRefused) {
    const int limit = LevelLoader::kMaxHierarchyDepth;
    ExpectRefused(Chain(limit + 1, false), "deeper than " + std::to_string(limit));
    // Far too deep and listed from the bottom up, so the depth of the first object is not known
    // from the entries before it. Measuring it by recursion would need thousands of stack frames.
    ExpectRefused(Chain(20000, true), "deeper than " + std::to_string(limit));

    // A template copy counts with its own depth below the object that holds it.
    WriteTemplate("Tall", Chain(limit / 2 + 1, false));
    std::string text = Chain(limit / 2, false);
    // The text ends in "]}", so two characters before the end is the place just inside the object
    // list. The template is hung below the deepest object of the chain.
    text.insert(text.size() - 2,
                R"(, {"id": "t", "template": "Tall", "parent": "o)" + std::to_string(limit / 2 - 1) + "\"}");
    ExpectRefused(text, "deeper than");

    std::unordered_map<std::string, GameObject*> ids;
    std::string error;
    // Exactly the limit is still accepted, also with children listed before their parents.
    ASSERT_TRUE(LevelLoader::LoadAdditive(Chain(limit, true), "deep.json", error, &ids)) << error;
    // Walking up from the deepest object ends at o0, so the whole chain was linked.
    EXPECT_EQ(ids.at("o" + std::to_string(limit - 1))->transform().root().gameObject().name(), "o0");
}

TEST_F(DataLimits, AVeryDeepRunTimeHierarchyRunsTogglesAndGoes) {
    // Built by code (level data cannot): every walk over it must be iterative.
    GameObject& root = GameObject::Create("root");
    Transform* parent = &root.transform();
    GameObject* leaf = nullptr;
    for (int i = 0; i < 100000; ++i) {
        leaf = &GameObject::Create("n", parent);
        parent = &leaf->transform();
    }
    // A component at the very bottom, so that running frames and toggling the root have something
    // to reach there.
    leaf->AddComponent<enginetest::Recorder>();
    engine.RunFrames(2);
    root.SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Takes the leaf out of the tree before the root is destroyed; it must survive on its own.
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    Object::Destroy(&root);
    engine.RunFrames(1);
    // The count is read after a frame has run, which completes the destruction. Only the detached
    // leaf is left of more than 100000 objects.
    EXPECT_EQ(engine.world().objectCount(), 1);
}

TEST_F(DataLimits, ActiveInHierarchyFollowsFlagsAndParentChanges) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a.transform());
    GameObject& c = GameObject::Create("c", &b.transform());
    GameObject& other = GameObject::Create("other");
    other.SetActive(false);
    b.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    a.SetActive(false);
    // b's own flag is on again, but an object is active only if all its ancestors are, and a is
    // off.
    b.SetActive(true);
    EXPECT_FALSE(c.activeInHierarchy()) << "a is still off";
    a.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
    // No flag of c changes here; moving it below an inactive object is enough to turn it off.
    c.transform().SetParent(&other.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    other.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
    // b was once c's parent. That is no loop, because c has already moved away, and the tree is
    // now other, c, b. Switching off the top must reach two levels down.
    b.transform().SetParent(&c.transform());
    other.SetActive(false);
    EXPECT_FALSE(b.activeInHierarchy()) << "under c, under other";
}

} // namespace
