/*
 * Loads levels, assets and templates from JSON text and checks the objects that come out, or the
 * single error when the text is faulty. Small test types are registered by name first, since the
 * loader finds components, fields and methods only through the type registry. A level then passes
 * from text to created objects, which tests look up through the map from ids to objects. The
 * registry, asset database and template library are global, while each test has its own engine and
 * world.
 */
#include "tests/platform/core/Recorder.h"

#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/EventSlot.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// Level data uses the registered names, not the numbers, for these values.
enum class Mood { Happy = 0, Upset = 1, Angry = 2 };

struct Slot {
    std::string label;
    int seats = 0;
};

// Has a field for each kind of value the loader is tested with, from plain numbers to references,
// lists, records and event calls. Its methods are the targets of those calls and leave a trace
// that tests can read.
class Fixture : public Behaviour {
public:
    int count = 0;
    float speed = 1.0f;
    bool open = false;
    std::string title;
    Mood mood = Mood::Happy;
    Vector3 offset;
    Color tint;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Fixture> partner;
    std::vector<int> numbers;
    std::vector<Slot> slots;
    EventSlot onDone;
    // This and `lastMood` are not registered as fields, so level data cannot set them; a changed
    // value shows that an event call arrived.
    int received = 0;
    Mood lastMood = Mood::Happy;
    void Bump() { ++received; }
    void Add(int n) { received += n; }
    void SetMood(Mood m) { lastMood = m; }
};

// Refers to its own type, so one asset can point at another.
class Settings : public Asset {
public:
    int level = 0;
    Ref<Settings> next;
};

// Runs before each test, so the same names are registered many times in one process and the
// registry has to accept that.
void Register() {
    enginetest::RegisterTestTypes();
    // Ties each name to the value of the enumerator; the numbers have to match the enum above.
    TypeRegistry::Enum<Mood>("TestMood", {{"Happy", 0}, {"Upset", 1}, {"Angry", 2}});
    TypeRegistry::Record<Slot>("TestSlot").Field("label", &Slot::label).Field("seats", &Slot::seats);
    // The texts are the keys used in JSON and need not match the member names: the methods are
    // registered with a leading underscore. A key that is not listed here is refused as an unknown
    // field.
    TypeRegistry::Component<Fixture>("TestFixture")
        .Field("count", &Fixture::count)
        .Field("speed", &Fixture::speed)
        .Field("open", &Fixture::open)
        .Field("title", &Fixture::title)
        .Field("mood", &Fixture::mood)
        .Field("offset", &Fixture::offset)
        .Field("tint", &Fixture::tint)
        .Field("target", &Fixture::target)
        .Field("anchor", &Fixture::anchor)
        .Field("partner", &Fixture::partner)
        .Field("numbers", &Fixture::numbers)
        .Field("slots", &Fixture::slots)
        .Field("onDone", &Fixture::onDone)
        .Method("_Bump", &Fixture::Bump)
        .Method("_Add", &Fixture::Add)
        .Method("_SetMood", &Fixture::SetMood);
    TypeRegistry::Asset<Settings>("TestSettings")
        .Field("level", &Settings::level)
        .Field("next", &Settings::next);
}

class Loader : public ::testing::Test {
protected:
    void SetUp() override { Register(); }
    Engine engine;
};

TEST_F(Loader, ReadsEveryFieldKindAndWiresEvents) {
    AssetDatabase::LoadFromText(R"({"type": "TestSettings", "name": "easy", "fields": {"level": 3}})",
                                "easy.json");
    std::unordered_map<std::string, GameObject*> ids;
    std::string error;
    // "main" refers to "other", which is listed after it, so references can be resolved only once
    // all objects exist. "root/Kid" starts at an id and goes on by object name: the child's id is
    // "kid", its name "Kid".
    ASSERT_TRUE(LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "root", "name": "Root", "tag": "Player", "layer": 4},
      {"id": "kid", "name": "Kid", "parent": "root", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]}},
      {"id": "main", "components": [{"type": "TestFixture", "fields": {
        "count": 7, "speed": 2.5, "open": true, "title": "Hall", "mood": "Angry",
        "offset": [1, 0, -1], "tint": "#FF0000", "target": {"$ref": "root"}, "anchor": {"$ref": "root/Kid"},
        "partner": {"$ref": "other"}, "numbers": [1, 2, 3], "slots": [{"label": "A", "seats": 4}],
        "onDone": [{"target": "other", "component": "TestFixture", "method": "_Add", "arg": 5},
                   {"target": "other", "component": "TestFixture", "method": "_SetMood", "arg": "Upset"},
                   {"target": "root", "method": "SetActive", "arg": false}]}}]},
      {"id": "other", "components": [{"type": "TestFixture"}]}
    ]})",
                                          "fixture", error, &ids))
        << error;
    Fixture& f = *ids["main"]->GetComponent<Fixture>();
    EXPECT_EQ(f.count, 7);
    EXPECT_FLOAT_EQ(f.speed, 2.5f);
    EXPECT_TRUE(f.open);
    EXPECT_EQ(f.title, "Hall");
    EXPECT_EQ(f.mood, Mood::Angry);
    EXPECT_EQ(f.offset, Vector3(1, 0, -1));
    EXPECT_EQ(f.tint.r, 1.0f);
    EXPECT_EQ(f.target.get(), ids["root"]);
    // The reference names an object, but the field wants a Transform, so the loader takes that
    // part of the object. `partner` below gets its component in the same way.
    EXPECT_EQ(f.anchor.get(), &ids["kid"]->transform());
    EXPECT_EQ(f.partner.get(), ids["other"]->GetComponent<Fixture>());
    EXPECT_EQ(f.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(f.slots.size(), 1u);
    EXPECT_EQ(f.slots[0].seats, 4);
    EXPECT_TRUE(ids["root"]->CompareTag("Player"));
    EXPECT_EQ(ids["root"]->layer(), 4);
    // The parent stands at the origin without rotation, so the local position in the data is also
    // the world position.
    EXPECT_TRUE(Approximately(ids["kid"]->transform().position(), Vector3(1, 2, 3)));

    // Runs the three calls in the data: _Add with 5, _SetMood with "Upset" turned into the enum
    // value, and SetActive(false). The last names no component, so it goes to the object itself.
    f.onDone.Invoke();
    Fixture& other = *ids["other"]->GetComponent<Fixture>();
    EXPECT_EQ(other.received, 5);
    EXPECT_EQ(other.lastMood, Mood::Upset);
    // Root was active after loading, so it is the event call that switched it off.
    EXPECT_FALSE(ids["root"]->activeSelf());
}

TEST_F(Loader, AssetsReferenceEachOtherInAnyOrder) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time apart.
    fs::path dir = fs::temp_directory_path() / ("cinema-assets-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // a refers to b, which may not have been read yet, so links between assets must be resolved
    // after the whole folder is read.
    std::ofstream(dir / "a.json")
        << R"({"type": "TestSettings", "fields": {"level": 1, "next": {"$asset": "b"}}})";
    // No "name" entry, so the asset is known by its file name without the extension, here "b".
    std::ofstream(dir / "b.json") << R"({"type": "TestSettings", "fields": {"level": 2}})";
    std::ofstream(dir / "bad.json") << R"({"type": "TestSettings", "fields": {"level": "high"}})";
    LogCapture log;
    // Counts the files that failed: bad.json has a text where a number belongs, and the other two
    // load in spite of it.
    EXPECT_EQ(AssetDatabase::LoadFolder(dir.string()), 1);
    EXPECT_TRUE(log.ContainsFragment("bad.json: asset 'bad' (TestSettings), field 'level'"));
    auto* a = AssetDatabase::Find<Settings>("a");
    ASSERT_NE(a, nullptr);
    // Checked with ASSERT because the next line follows the reference.
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->level, 2);
    // A refused asset leaves nothing behind under its name, not even a partly filled one.
    EXPECT_EQ(AssetDatabase::Find("bad"), nullptr);
    fs::remove_all(dir);
    AssetDatabase::Clear();
}

// A faulty level and a piece of the message it must give. The pointers refer to string literals,
// so they stay valid for the whole run.
struct BrokenCase {
    const char* name;
    const char* text;
    const char* message; // a fragment of the one error line
};

// Makes GoogleTest print the case name instead of the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenLevels : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override { Register(); }
    Engine engine;
};

TEST_P(BrokenLevels, GiveOneClearErrorAndCreateNothing) {
    const BrokenCase& c = GetParam();
    // An object that was there before the load; an unchanged count shows that a failed load
    // creates nothing and takes nothing away.
    GameObject::Create("existing");
    int before = engine.world().objectCount();
    std::string error;
    EXPECT_FALSE(LevelLoader::LoadAdditive(c.text, "levels/Broken.json", error));
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    EXPECT_EQ(error.rfind("levels/Broken.json:", 0), 0u) << error;
    EXPECT_EQ(engine.world().objectCount(), before);
}

// Each text has one fault, so the message is not in doubt. Messages lead from the object through
// the component to the field, and "object 'a' (a)" shows that an object without a name uses its
// id. Values are not bent to fit: 1.5 for an int is refused, not cut to 1.
const BrokenCase kBroken[] = {
    {"BadJson", R"({"objects": [ {"id": "a", )", "not valid JSON"},
    {"NoObjectsList", R"({"things": []})", "\"objects\" list"},
    {"MissingId", R"({"objects": [{"name": "x"}]})", "object #0: every object needs an \"id\""},
    {"DuplicateId", R"({"objects": [{"id": "a"}, {"id": "a"}]})", "object 'a': the id is used twice"},
    {"UnknownComponent", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})",
     "object 'a' (a), component Nope: unknown component type 'Nope'"},
    {"UnknownField",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"cnt": 1}}]}]})",
     "object 'a' (a), component TestFixture, field 'cnt': unknown field"},
    {"WrongKind",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"count": "seven"}}]}]})",
     "component TestFixture, field 'count': expected a whole number"},
    {"FloatForInt",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"count": 1.5}}]}]})",
     "field 'count': expected a whole number"},
    {"BadEnumName",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"mood": "Sleepy"}}]}]})",
     "field 'mood': 'Sleepy' is not a value of TestMood"},
    {"DanglingReference",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"target": {"$ref": "ghost"}}}]}]})",
     "field 'target': no object has the id 'ghost'"},
    {"ReferenceWithoutComponent",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"partner": {"$ref": "b"}}}]}, {"id": "b"}]})",
     "field 'partner': object 'b' is not and has no TestFixture"},
    {"UnknownMethod",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"onDone": [{"target": "a", "component": "TestFixture", "method": "_Explode"}]}}]}]})",
     "field 'onDone': call 0: unknown method '_Explode' on TestFixture"},
    {"MethodArgumentKind",
     R"({"objects": [{"id": "a", "components": [{"type": "TestFixture", "fields": {"onDone": [{"target": "a", "component": "TestFixture", "method": "_Add", "arg": "x"}]}}]}]})",
     "field 'onDone': call 0: \"arg\" must be a whole number"},
    {"MissingParent", R"({"objects": [{"id": "a", "parent": "nowhere"}]})",
     "field 'parent': no object has the id 'nowhere'"},
    {"ParentLoop", R"({"objects": [{"id": "a", "parent": "b"}, {"id": "b", "parent": "a"}]})",
     "the parent chain loops"},
    {"BadVector", R"({"objects": [{"id": "a", "transform": {"position": [1, 2]}}]})",
     "field 'transform.position': expected a list of 3 numbers"},
    {"UnknownTemplate", R"({"objects": [{"id": "a", "template": "NoSuchTemplate"}]})", "NoSuchTemplate"},
    {"UnknownEntry", R"({"objects": [{"id": "a", "colour": "red"}]})", "unknown entry \"colour\""},
    {"OverrideWithoutTypeOrName", R"({"objects": [{"id": "a", "overrides": [{"path": "x"}]}]})",
     "every override needs a \"type\" text"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, BrokenLevels, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loader, TemplatesKeepTheirNameAndTakeOverrides) {
    std::string error;
    // Added from text under a name, so this test needs no template folder. "hat" is an id inside
    // the template only; each copy has to resolve it anew.
    ASSERT_TRUE(TemplateLibrary::AddFromText("TestVisitor", R"({"objects": [
      {"id": "v", "name": "Visitor", "components": [{"type": "TestFixture", "fields": {"count": 1, "target": {"$ref": "hat"}}}]},
      {"id": "hat", "name": "Hat", "parent": "v"}
    ]})",
                                             error))
        << error;
    std::unordered_map<std::string, GameObject*> ids;
    // v1 changes a field on the root of its copy, so its override has no path. v2 uses the path
    // "Hat" to reach a child and rename it.
    ASSERT_TRUE(LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "v1", "template": "TestVisitor", "transform": {"position": [5, 0, 0]},
       "overrides": [{"type": "TestFixture", "fields": {"count": 9}}]},
      {"id": "v2", "template": "TestVisitor", "overrides": [{"path": "Hat", "name": "Hat_2"}]}
    ]})",
                                          "fixture", error, &ids))
        << error;
    GameObject& v1 = *ids["v1"];
    // The copy is called after the root object in the template, not after its id in the level.
    EXPECT_EQ(v1.name(), "Visitor");
    auto* f1 = v1.GetComponent<Fixture>();
    EXPECT_EQ(f1->count, 9);
    // v2 still has the template's 1, so the 9 went into the copy v1 and not into the shared
    // template.
    EXPECT_EQ(ids["v2"]->GetComponent<Fixture>()->count, 1);
    // The reference inside the template points at each copy's own child.
    EXPECT_EQ(f1->target.get(), &v1.transform().GetChild(0).gameObject());
    // If the reference were resolved once for the template, both copies would share one target.
    EXPECT_NE(f1->target.get(), ids["v2"]->GetComponent<Fixture>()->target.get());
    // A rename reaches only its own copy.
    EXPECT_EQ(ids["v2"]->transform().GetChild(0).gameObject().name(), "Hat_2");
    EXPECT_EQ(v1.transform().GetChild(0).gameObject().name(), "Hat");
    // The library is global, so the template is removed before other tests run.
    TemplateLibrary::Clear();
}

} // namespace
