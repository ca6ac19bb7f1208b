/*
 * Runs scene loading end to end against small level files that the fixture writes to a temporary
 * folder, then checks the surviving objects, the active scene and the logged errors. A load is
 * only a request: the level changes when the engine is stepped, so the tests call LoadScene, step
 * one frame and then look. Recorder components write entries such as "Local:Awake" to one shared
 * journal, which shows which lifecycle calls happened. The last test needs no level file and
 * copies an object tree directly.
 */
#include "tests/platform/core/Recorder.h"

#include "platform/level/Instantiate.h"
#include "platform/level/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
using enginetest::IndexOf;
using enginetest::Journal;

namespace {

// Makes its own object persistent as soon as it wakes, so a level file can create a surviving root
// just by listing this component.
class Keeper : public Behaviour {
public:
    void Awake() override { Object::DontDestroyOnLoad(gameObject()); }
};

class Levels : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::RegisterTestTypes();
        TypeRegistry::Component<Keeper>("TestKeeper");
        // The journal is shared between tests, so entries left by an earlier one would satisfy or
        // spoil the IndexOf checks.
        Journal().clear();
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes whole.
        dir = std::filesystem::temp_directory_path() / ("cinema-levels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Write("Boot", R"({"objects": [{"id": "boot", "components": [{"type": "TestRecorder"}]}]})");
        // The parent link uses the id "keeper", not the name "Keeper". The child has no recorder,
        // so tests can only find it by name.
        Write("Level_1", R"({"objects": [
          {"id": "keeper", "name": "Keeper", "components": [{"type": "TestKeeper"}, {"type": "TestRecorder"}]},
          {"id": "kid", "name": "KeeperChild", "parent": "keeper"},
          {"id": "local", "name": "Local", "components": [{"type": "TestRecorder"}]}
        ]})");
        Write("Level_2",
              R"({"objects": [{"id": "two", "name": "Two", "components": [{"type": "TestRecorder"}]}]})");
        // No component is registered as "Nope", so this level is listed like the others but fails
        // when it is loaded.
        Write("Broken", R"({"objects": [{"id": "x", "components": [{"type": "Nope"}]}]})");
        // Build indices follow the order of this list from zero: Boot is 0, Level_1 is 1, Level_2
        // is 2 and Broken is 3.
        SceneManager::SetBuildList({"Boot", "Level_1", "Level_2", "Broken"}, dir.string());
        loadedListener = SceneManager::sceneLoaded().AddListener(
            [this](const Scene& s) { loadedNames.push_back(s.name); });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load can read it.
        std::ofstream(dir / (name + ".json")) << text;
    }

    Engine engine;
    std::filesystem::path dir;
    std::vector<std::string> loadedNames;
    ListenerId loadedListener = 0;
};

TEST_F(Levels, LoadTakesEffectAtTheEndOfTheFrameAndRaisesTheNotice) {
    SceneManager::LoadScene(1);
    // The request alone changes nothing, and no level was loaded before it, so there is still no
    // valid active scene.
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
    engine.Step(1 / 60.f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(loadedNames, std::vector<std::string>{"Level_1"});
    EXPECT_NE(IndexOf("Local:Awake"), -1);
}

TEST_F(Levels, PersistentObjectsSurviveALoadAndLevelObjectsDoNot) {
    SceneManager::LoadScene("Level_1");
    engine.Step(1 / 60.f);
    // The handles are taken while Level_1 is active. After the next load, testing them tells
    // whether each object was destroyed, which a raw pointer could not do.
    Ref<GameObject> keeper(GameObject::Find("Keeper"));
    Ref<GameObject> local(GameObject::Find("Local"));
    ASSERT_TRUE(keeper && local);
    SceneManager::LoadScene("Level_2");
    engine.Step(1 / 60.f);
    EXPECT_TRUE(keeper);
    EXPECT_NE(GameObject::Find("KeeperChild"), nullptr) << "children of a persistent root stay too";
    EXPECT_FALSE(local);
    EXPECT_NE(IndexOf("Local:OnDestroy"), -1);
    EXPECT_EQ(IndexOf("Keeper:OnDestroy"), -1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_2");
}

TEST_F(Levels, ABrokenLevelIsReportedAndTheRunningOneStays) {
    SceneManager::LoadScene("Level_2");
    engine.Step(1 / 60.f);
    // Capturing starts after the good load, so the captured log covers only the broken one.
    LogCapture log;
    SceneManager::LoadScene("Broken");
    engine.Step(1 / 60.f);
    // The message has to lead to the faulty spot: file, object and component type. This object has
    // an id but no name, and "x" appears in both places.
    EXPECT_TRUE(log.ContainsFragment("Broken.json: object 'x' (x), component Nope"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_2");
    EXPECT_NE(GameObject::Find("Two"), nullptr);
}

TEST_F(Levels, UnknownLevelsAreRefused) {
    LogCapture log;
    SceneManager::LoadScene(9);
    SceneManager::LoadScene("Level_9");
    // Both requests are turned down inside LoadScene, with one error each, so no step is needed
    // and nothing is left waiting.
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(log.CountOfType(LogType::Error), 2);
}

TEST_F(Levels, BuildListAnswersNamesAndPaths) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Level_2");
    // An index past the end gives an empty string.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(7), "");
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Level_1"), 1);
    EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(1), (dir / "Level_1.json").string());
}

// build.json: the event levels come after the others and are counted apart; a bad list leaves
// the build list as it was.
TEST_F(Levels, BuildFileListsEventLevelsApart) {
    // For a good list, levels holds the expected names in build index order with event levels
    // last, and events is how many of them are event levels.
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        std::vector<std::string> levels;
        int events;
    };
    const std::vector<Case> cases = {
        {"plain", R"({"levels": ["Boot", "Level_1"]})", true, {"Boot", "Level_1"}, 0},
        {"with event levels",
         R"({"levels": ["Boot", "Level_1"], "eventLevels": ["Festival_1"]})",
         true,
         {"Boot", "Level_1", "Festival_1"},
         1},
        {"event levels not a list", R"({"levels": ["Boot"], "eventLevels": "Festival_1"})", false, {}, 0},
        {"an event level twice",
         R"({"levels": ["Boot", "Festival_1"], "eventLevels": ["Festival_1"]})",
         false,
         {},
         0},
        {"an event level outside the folder",
         R"({"levels": ["Boot"], "eventLevels": ["../x"]})",
         false,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known one-entry list is set before each case, so a rejected file can be recognised by
        // the count still being 1.
        SceneManager::SetBuildList({"Before"}, dir.string());
        // Opening the stream truncates build.json, so nothing of the previous case's text remains.
        std::ofstream(dir / "build.json") << c.text;
        LogCapture log;
        EXPECT_EQ(SceneManager::LoadBuildList(dir.string()), c.ok);
        if (!c.ok) {
            EXPECT_EQ(log.CountOfType(LogType::Error), 1);
            EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 1);
            continue;
        }
        ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), static_cast<int>(c.levels.size()));
        // In the case with event levels, Festival_1 must get index 2, straight after the two
        // ordinary levels.
        for (size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(SceneManager::GetBuildIndexByName(c.levels[i]), static_cast<int>(i));
        EXPECT_EQ(SceneManager::eventLevelCount(), c.events);
    }
}

// Carries one reference into the copied tree and one out of it, the two cases a copy has to treat
// differently.
class Holder : public Behaviour {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
};

TEST(Instantiate, CopiesKeepTheNameAndPointInsideThemselves) {
    Engine engine;
    enginetest::RegisterTestTypes();
    TypeRegistry::Component<Holder>("TestHolder")
        .Field("inside", &Holder::inside)
        .Field("outside", &Holder::outside);
    GameObject& world = GameObject::Create("World");
    GameObject& source = GameObject::Create("Cup");
    // Passing the parent transform makes this child 0 of Cup, which is where the check on the copy
    // looks for its counterpart.
    GameObject& handle = GameObject::Create("Handle", &source.transform());
    Holder& h = source.AddComponent<Holder>();
    h.inside = Ref<GameObject>(handle);
    h.outside = Ref<GameObject>(world);

    GameObject* copy = Instantiate(source, Vector3(3, 0, 4), Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Cup");
    EXPECT_EQ(copy->transform().position(), Vector3(3, 0, 4));
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // The inner reference must be redirected to the copy's own child. Were it copied unchanged, it
    // would still point at the source's handle.
    EXPECT_EQ(ch->inside.get(), &copy->transform().GetChild(0).gameObject());
    EXPECT_EQ(ch->outside.get(), &world);
}

} // namespace
