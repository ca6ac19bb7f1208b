/*
 * Checks how remotely fetched texts override the fields of tuning assets. A scripted kit holds the
 * values; when a fetch succeeds, its notice makes the controller go through the assets listed in
 * the config, look up a key for each supported field and parse the text by the field's kind. A
 * text that does not parse leaves the field as it was. The kit, the asset database and the log
 * echo are global, so the fixture sets them up and puts them back. Config switches are set before
 * the controller is placed, and the controller normally before the fetch.
 */
#include "game/state/AnalyticsRegistration.h"
#include "game/state/RemoteControlParameters.h"
#include "game/state/RemoteScriptableObjectsConfig.h"
#include "game/state/RemoteScriptableObjectsController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TypeRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::AssetDatabase;
using engine::KitCallKind;

namespace {

// The value 3 is left out on purpose for the parser: Happy and Angry combine to 3, which names
// nothing and is rejected, while Calm and Furious combine to 4, which is valid.
enum class TuningMood : int32_t { Calm = 0, Happy = 1, Angry = 2, Furious = 4 };

// One field of every kind the applier knows, and a few it must leave alone.
class TuningAsset : public engine::Asset {
public:
    // The starting values differ from the overrides that the tests expect to succeed, so an
    // untouched field can be told from a written one.
    bool flag = true;
    int32_t count = 10;
    float speed = 2.5f;
    TuningMood mood = TuningMood::Calm;
    std::string title = "authored";
    std::vector<int32_t> priorities{1, 2};
    std::vector<float> factors{0.5f};
    std::vector<std::string> names{"x"};
    int64_t big = 5;
    double precise = 1.25;
    std::vector<TuningMood> moods{TuningMood::Calm};

    // Has to repeat the initial values above exactly. The rows of the parsing test share one
    // asset, and their expected results for rejected texts are these values.
    void ResetFields() {
        flag = true;
        count = 10;
        speed = 2.5f;
        mood = TuningMood::Calm;
        title = "authored";
        priorities = {1, 2};
        factors = {0.5f};
        names = {"x"};
        big = 5;
        precise = 1.25;
        moods = {TuningMood::Calm};
    }
};

// A derived asset: inherited public fields are tuned too.
class DerivedTuningAsset : public TuningAsset {
public:
    int32_t extra = 0;
};

void RegisterTuningTypes() {
    // Field values are compared as level data writes them, so these names are also the texts
    // expected for mood.
    engine::TypeRegistry::Enum<TuningMood>("TuningMood",
                                           {{"Calm", 0}, {"Happy", 1}, {"Angry", 2}, {"Furious", 4}});
    // The name given to each field is the second half of its remote key, as in "Tuning_count". The
    // last three kinds are registered too, so that they are left alone because of their kind and
    // not because they are unknown.
    engine::TypeRegistry::Asset<TuningAsset>("TuningAsset")
        .Field("flag", &TuningAsset::flag)
        .Field("count", &TuningAsset::count)
        .Field("speed", &TuningAsset::speed)
        .Field("mood", &TuningAsset::mood)
        .Field("title", &TuningAsset::title)
        .Field("priorities", &TuningAsset::priorities)
        .Field("factors", &TuningAsset::factors)
        .Field("names", &TuningAsset::names)
        .Field("big", &TuningAsset::big)
        .Field("precise", &TuningAsset::precise)
        .Field("moods", &TuningAsset::moods);
    // Naming the base makes the inherited fields reachable through the derived type, which
    // "Other_count" depends on.
    engine::TypeRegistry::Asset<DerivedTuningAsset>("DerivedTuningAsset")
        .Base<TuningAsset>("TuningAsset")
        .Field("extra", &DerivedTuningAsset::extra);
}

class RemoteConfig : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterAnalyticsTypes();
        RegisterTuningTypes();
        // Many tests provoke messages about rejected values. LogCapture still receives them with
        // the echo off.
        engine::Debug::SetEcho(false);
        auto owned = std::make_unique<engine::ScriptedKit>();
        // Ownership moves to PublisherKit two lines below, so a plain pointer is kept for
        // scripting the kit from the tests.
        kit = owned.get();
        engine::PublisherKit::SetInstance(std::move(owned));
        // Assets left by another test could share these names, so the database is emptied before
        // loading.
        AssetDatabase::Clear();
        AssetDatabase::LoadFromText(R"({"type": "TuningAsset", "name": "Tuning"})", "test");
        AssetDatabase::LoadFromText(R"({"type": "DerivedTuningAsset", "name": "Other"})", "test");
        AssetDatabase::LoadFromText(R"({"type": "RemoteScriptableObjectsConfig", "name": "Config", "fields": {
            "remotelyControlledScriptableObjects": [{"$asset": "Tuning"}, {"$asset": "Other"}]}})",
                                    "test");
        // The database owns the assets and these are borrowed pointers. A test that clears the
        // database must not use them afterwards and has to find its assets again.
        config = AssetDatabase::Find<RemoteScriptableObjectsConfig>("Config");
        tuning = AssetDatabase::Find<TuningAsset>("Tuning");
        other = AssetDatabase::Find<DerivedTuningAsset>("Other");
        // A fatal failure in SetUp keeps the test body from running with null pointers.
        ASSERT_TRUE(config && tuning && other);
    }
    void TearDown() override {
        engine::PublisherKit::SetInstance(nullptr);
        AssetDatabase::Clear();
        engine::Debug::SetEcho(true);
    }

    // Adds the controller to the level and runs one frame, which is its first. A fatal failure
    // here leaves only this helper, not the test that called it.
    void PlaceController() {
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(
            R"({"objects": [{"id": "remote", "name": "Remote", "components": [
                {"type": "RemoteScriptableObjectsController", "fields": {"_config": {"$asset": "Config"}}}]}]})",
            "fixture", error))
            << error;
        engine.Step(1 / 60.f);
    }
    // One finished fetch with these values, delivered in the next frame.
    void Fetch(std::map<std::string, std::string> values, bool success = true) {
        kit->SetRemoteValues(std::move(values));
        // The answer is set before the request, so the fetch finds it when it starts. With success
        // false the values are still in the kit, but the notice reports a failure.
        kit->SetFetchAnswer(true, success);
        engine::PublisherKit::Instance()
            .FetchRemoteConfig(); // Instance() also puts the kit's dispatch in the engine
        engine.Step(1 / 60.f);
    }
    std::string Field(const char* name) const {
        // Goes through the type registry so that one table can compare fields of different kinds
        // as text. A string or an enum therefore comes back with its quotes, and a whole float as
        // "300.0".
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*tuning);
        return type->FindField(name)->toJson(type->self(tuning)).dump();
    }

    engine::Engine engine;
    // Borrowed from PublisherKit and valid until TearDown replaces the instance.
    engine::ScriptedKit* kit = nullptr;
    RemoteScriptableObjectsConfig* config = nullptr;
    TuningAsset* tuning = nullptr;
    DerivedTuningAsset* other = nullptr;
};

// One row: the text for "Tuning_" plus field is remote, and expected equals the starting value
// where the text must be rejected.
struct RemoteCase {
    const char* field;
    const char* remote;
    const char* expected; // the field as level data would write it
};

TEST_F(RemoteConfig, RemoteTextsParseByFieldKind) {
    PlaceController();
    // A list is replaced as a whole or not at all. "0;50;" splits into "0", "50" and an empty
    // piece that is no integer, so [1,2] stays, while the same empty piece is a valid string in
    // names. The integer rows end at the 32-bit borders: -2147483648 fits, 2147483648 is one too
    // many. A comma never acts as a decimal point, so "1,5" is no float and makes the whole
    // factors list fail.
    const std::vector<RemoteCase> cases = {
        // bool: exactly four forms of true; any other non-empty text is false; empty leaves it.
        {"flag", "1", "true"},
        {"flag", "True", "true"},
        {"flag", "TRUE", "true"},
        {"flag", "true", "true"},
        {"flag", "tRuE", "false"},
        {"flag", "yes", "false"},
        {"flag", "0", "false"},
        {"flag", "", "true"},
        // int: spaces and a sign around digits, 32-bit range, no separators.
        {"count", "42", "42"},
        {"count", " -7 ", "-7"},
        {"count", "+5", "5"},
        {"count", "-2147483648", "-2147483648"},
        {"count", "2147483648", "10"},
        {"count", "1,000", "10"},
        {"count", "1.5", "10"},
        {"count", "abc", "10"},
        {"count", "", "10"},
        {"count", "- 3", "10"},
        // float: "." is the decimal point whatever the culture.
        {"speed", "1.5", "1.5"},
        {"speed", "1,5", "2.5"},
        {"speed", "-2", "-2.0"},
        {"speed", "3e2", "300.0"},
        {"speed", " .25 ", "0.25"},
        {"speed", "NaN", "2.5"},
        {"speed", "1e39", "2.5"},
        {"speed", "+-1", "2.5"},
        {"speed", "1.", "1.0"},
        {"speed", ".", "2.5"},
        // enum: names in any case, numbers only when they name a value, "," combines.
        {"mood", "Angry", "\"Angry\""},
        {"mood", " happy ", "\"Happy\""},
        {"mood", "2", "\"Angry\""},
        {"mood", "3", "\"Calm\""},
        {"mood", "9", "\"Calm\""},
        {"mood", "Calm, Furious", "\"Furious\""},
        {"mood", "Happy,Angry", "\"Calm\""},
        {"mood", "Happy,", "\"Calm\""},
        {"mood", "Sad", "\"Calm\""},
        // text: taken as it is.
        {"title", " spaced ", "\" spaced \""},
        {"title", "a;b", "\"a;b\""},
        // lists split at every ";", empty pieces kept.
        {"priorities", "0;50;80", "[0,50,80]"},
        {"priorities", "0;50;", "[1,2]"},
        {"priorities", "0; 50", "[0,50]"},
        {"priorities", "7", "[7]"},
        {"priorities", "1;x", "[1,2]"},
        {"priorities", ";", "[1,2]"},
        {"factors", "1.5;2", "[1.5,2.0]"},
        {"factors", "1,5;2", "[0.5]"},
        {"names", "a;;b", "[\"a\",\"\",\"b\"]"},
        {"names", "solo", "[\"solo\"]"},
        {"names", ";", "[\"\",\"\"]"},
        // kinds the applier leaves alone.
        {"big", "99", "5"},
        {"precise", "2.5", "1.25"},
        {"moods", "Angry", "[\"Calm\"]"},
    };
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.remote + "'");
        // An override stays on the asset after its fetch, so without this a rejected text would
        // show the result of the row before.
        tuning->ResetFields();
        Fetch({{std::string("Tuning_") + c.field, c.remote}});
        EXPECT_EQ(Field(c.field), c.expected);
    }
}

TEST_F(RemoteConfig, UnparsableValuesAreReportedAndOtherFieldsStillApply) {
    PlaceController();
    engine::LogCapture log;
    // The bad count and the good speed arrive together: one failure must not stop the pass over
    // the remaining fields. The log has to contain the full key, so that the bad remote entry can
    // be found.
    Fetch({{"Tuning_count", "12abc"}, {"Tuning_speed", "4"}});
    EXPECT_EQ(tuning->count, 10);
    EXPECT_EQ(tuning->speed, 4.0f);
    EXPECT_TRUE(log.ContainsFragment("Tuning_count"));
}

TEST_F(RemoteConfig, InheritedFieldsAndEveryListedAssetAreTuned) {
    PlaceController();
    // Count is declared in the base class and extra in the derived one, and both are reached
    // through the same asset name. The equal field names on the two assets do not mix, because the
    // prefix differs.
    Fetch({{"Other_count", "3"}, {"Other_extra", "8"}, {"Tuning_count", "4"}});
    EXPECT_EQ(other->count, 3);
    EXPECT_EQ(other->extra, 8);
    EXPECT_EQ(tuning->count, 4);
}

TEST_F(RemoteConfig, ExcludedKeysAreNotLookedUp) {
    // The second entry differs from the real key only in its first letter and so excludes nothing.
    config->excludedParameters = {"Tuning_count", "tuning_speed"};
    PlaceController();
    // Drops the calls recorded so far, so that the check below covers only this fetch.
    kit->ClearCalls();
    Fetch({{"Tuning_count", "77"}, {"Tuning_speed", "9"}});
    EXPECT_EQ(tuning->count, 10);
    EXPECT_EQ(tuning->speed, 9.0f) << "exclusion is case-sensitive";
    // An unchanged field alone would not prove the exclusion. The recorded calls show that the kit
    // was not even asked for the key.
    for (const engine::KitCall& call : kit->CallsOf(KitCallKind::GetRemoteString))
        EXPECT_NE(call.name, "Tuning_count");
}

TEST_F(RemoteConfig, OnlySuccessfulNoticesApplyAndEarlierOverridesStay) {
    PlaceController();
    // Each fetch carries a new number, so the count tells which of them was applied. The failed
    // third one neither writes 22 nor takes back the 21.
    Fetch({{"Tuning_count", "20"}}, false);
    EXPECT_EQ(tuning->count, 10) << "a failed fetch applies nothing";
    Fetch({{"Tuning_count", "21"}});
    EXPECT_EQ(tuning->count, 21);
    Fetch({{"Tuning_count", "22"}}, false);
    EXPECT_EQ(tuning->count, 21);
    Fetch({{"Tuning_count", "23"}});
    EXPECT_EQ(tuning->count, 23) << "every successful notice applies again";
}

TEST_F(RemoteConfig, WithoutTheNamePrefixBothAssetsTakeTheOneKey) {
    config->useScriptableObjectNamePrefix = false;
    PlaceController();
    // With the prefix off, the bare field name is the whole key. One "count" therefore reaches
    // both assets, and "Tuning_speed" matches no field.
    Fetch({{"count", "5"}, {"Tuning_speed", "8"}});
    EXPECT_EQ(tuning->count, 5);
    EXPECT_EQ(other->count, 5);
    EXPECT_EQ(tuning->speed, 2.5f);
}

TEST_F(RemoteConfig, KindSwitchesTurnOverridesOff) {
    // Each kind has its own switch: turning off integers does not turn off lists of integers, and
    // turning off lists of strings leaves the other lists working. That is why priorities still
    // takes 4 and 5.
    config->checkIntegers = false;
    config->checkListsStrings = false;
    PlaceController();
    Fetch({{"Tuning_count", "5"}, {"Tuning_names", "a;b"}, {"Tuning_priorities", "4;5"}});
    EXPECT_EQ(tuning->count, 10);
    EXPECT_EQ(tuning->names, std::vector<std::string>{"x"});
    EXPECT_EQ(tuning->priorities, (std::vector<int32_t>{4, 5}));
}

TEST_F(RemoteConfig, DebugLinesNameEachKeyLookedUp) {
    config->printDebugs = true;
    // Only the first asset, Tuning, stays in the list, so the lines come from its fields alone.
    config->remotelyControlledScriptableObjects.resize(1);
    PlaceController();
    engine::LogCapture log;
    // The text "x" is no integer, yet the line still shows it as the value received. It reports
    // what the lookup returned, not what the field ended up holding.
    Fetch({{"Tuning_count", "x"}});
    EXPECT_TRUE(
        log.Contains("[RemoteScriptableObjects] CHECKED FIELD: Tuning_count ASSIGNED REMOTE VALUE: x"));
    // Speed has no remote value, so it was looked up without result. The unsupported field big
    // gives no line at all, because its kind is sorted out before the lookup.
    EXPECT_TRUE(log.Contains("[RemoteScriptableObjects] CHECKED FIELD: Tuning_speed HAS NO OVERRIDE"));
    EXPECT_FALSE(log.ContainsFragment("Tuning_big")) << "unsupported kinds are not looked up";
}

TEST_F(RemoteConfig, RunOnEngineStartAppliesWhatTheKitHoldsWhenTheControllerFirstRuns) {
    // The two switches are independent. This combination applies values once, in the controller's
    // first frame, and never on a notice.
    config->runOnRemoteFetchedEvent = false;
    config->runOnEngineStart = true;
    // The fetch comes before the controller here, unlike in the other tests. The kit keeps the
    // values, and the first frame in PlaceController reads them from there.
    Fetch({{"Tuning_count", "31"}});
    EXPECT_EQ(tuning->count, 10) << "nothing listens yet";
    PlaceController();
    EXPECT_EQ(tuning->count, 31);
    Fetch({{"Tuning_count", "32"}});
    EXPECT_EQ(tuning->count, 31) << "not subscribed to the notice";
}

TEST_F(RemoteConfig, ShippedCinemaPrioritiesTakeTheRemoteList) {
    // This removes the fixture's assets, so config, tuning and other no longer point to anything
    // valid. The new config is again named "Config", because PlaceController refers to it by that
    // name.
    AssetDatabase::Clear();
    ASSERT_NE(
        AssetDatabase::LoadFromText(R"({"type": "RemoteControlParameters", "name": "RemoteControlParameters",
        "fields": {"LevelsPriority": [0, 50, 80]}})",
                                    "test"),
        nullptr);
    AssetDatabase::LoadFromText(R"({"type": "RemoteScriptableObjectsConfig", "name": "Config", "fields": {
        "remotelyControlledScriptableObjects": [{"$asset": "RemoteControlParameters"}]}})",
                                "test");
    PlaceController();
    // The remote list is longer than the configured one and in another order, which shows that the
    // list is replaced and not merged position by position.
    Fetch({{"RemoteControlParameters_LevelsPriority", "0;80;50;10"},
           {"RemoteControlParameters_GemsPrices", ""}});
    auto* parameters = AssetDatabase::Find<RemoteControlParameters>("RemoteControlParameters");
    EXPECT_EQ(parameters->LevelsPriority, (std::vector<int32_t>{0, 80, 50, 10}));
    EXPECT_TRUE(parameters->GemsPrices.empty()) << "an empty remote list leaves the packs as configured";
}

TEST_F(RemoteConfig, ShippedDataListsTheRemoteAssets) {
    AssetDatabase::Clear();
    // Reads the project's real asset folder, whose path is set by the build, so a change to that
    // data can fail this test without any change to the code.
    AssetDatabase::LoadFolder(std::string(CINEMA_SOURCE_DATA_DIR) + "/assets");
    auto* shipped = AssetDatabase::Find<RemoteScriptableObjectsConfig>("RemoteScriptableObjectsConfig");
    ASSERT_NE(shipped, nullptr);
    std::vector<std::string> names;
    // A reference that found no asset becomes "<empty>", so it shows up in the comparison below
    // instead of being dereferenced.
    for (const auto& ref : shipped->remotelyControlledScriptableObjects)
        names.push_back(ref ? ref->name() : "<empty>");
    // Comparing vectors checks the order and the number of entries as well. An asset missing from
    // this list would not be tuned remotely.
    EXPECT_EQ(names, (std::vector<std::string>{"RemoteControlParameters", "RemoteControlFilmFestival",
                                               "RemoteControlGenericCollectables", "CelebrityTimeArrive"}));
    auto* parameters = AssetDatabase::Find<RemoteControlParameters>("RemoteControlParameters");
    ASSERT_NE(parameters, nullptr);
    // These are the configured priorities that apply until a successful fetch brings a list of its
    // own.
    EXPECT_EQ(parameters->LevelsPriority, (std::vector<int32_t>{0, 50, 80}));
}

} // namespace
