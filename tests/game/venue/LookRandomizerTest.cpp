// Random looks: the order of draws, the stored record, the key that finds the same character's
// look again in the next run of its level only, and stored records that do not fit.

#include "game/venue/LookRandomizer.h"
#include "../state/GameFixture.h"
#include "game/venue/VenueTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Look = LookRandomizer::LookSaveData;

constexpr float kFrame = 1.0f / 60.0f;

// Counts captured lines holding `part`.
int Logged(const engine::LogCapture& log, const std::string& part) {
    // Counts entries, so a line that holds the text twice still counts once.
    int n = 0;
    for (const auto& e : log.Entries())
        if (e.text.find(part) != std::string::npos) ++n;
    return n;
}

// Gives each test its own engine and empty in-memory prefs. Model builds a character that is
// switched off; switching it on and stepping the engine makes it draw its look, and Shown reads
// back what is visible.
class LookTest : public ::testing::Test {
protected:
    LookTest() {
        engine::RegisterPlatformTypes();
        RegisterVenueTypes();
        engine::PlayerPrefs::OpenInMemory();
        // Records of an earlier test in the same process must not be found by this one.
        engine::PlayerPrefs::DeleteAll();
    }

    // A model (switched off until Start is wanted) with `perList` parts in each of the nine lists,
    // three hair, two beard and two glasses meshes.
    LookRandomizer& Model(LookRandomizer::CharacterGender gender, int perList = 2) {
        GameObject& go = GameObject::Create("Model");
        // Off before the component is added, so that Start finds the lists and meshes already
        // filled in.
        go.SetActive(false);
        auto& look = go.AddComponent<LookRandomizer>();
        look.isRamdomGeneratedLook = true;
        look.characterGender = gender;
        // Race by race, each with torso, legs and head, the same order in which Shown numbers the
        // lists.
        LookRandomizer::Parts* lists[] = {
            &look.whiteTorsoParts,  &look.whiteLegsParts,  &look.whiteHeadParts,
            &look.blackTorsoParts,  &look.blackLegsParts,  &look.blackHeadParts,
            &look.latinoTorsoParts, &look.latinoLegsParts, &look.latinoHeadParts};
        // The parts all share one name, so tests tell them apart by list and index.
        for (LookRandomizer::Parts* list : lists)
            for (int i = 0; i < perList; ++i)
                list->emplace_back(&GameObject::Create("Part", &go.transform()));
        look.glasses = &GameObject::Create("Glasses", &go.transform());
        look.beard = &GameObject::Create("Beard", &go.transform());
        look.hairMesh =
            &GameObject::Create("Hair", &go.transform()).AddComponent<engine::SkinnedMeshRenderer>();
        // The beard and glasses renderers sit on the objects that are switched on and off, so
        // hiding the object hides the mesh.
        look.beardMesh = &look.beard->AddComponent<engine::SkinnedMeshRenderer>();
        look.glassesMesh = &look.glasses->AddComponent<engine::SkinnedMeshRenderer>();
        look.hairMeshes = {"hair_short", "hair_long", "hair_bun"};
        look.beardMeshes = {"beard_full", "beard_goatee"};
        look.glassesMeshes = {"glasses_round", "glasses_square"};
        return look;
    }

    // The parts that are on, as (list, index) pairs over the nine lists.
    static std::vector<std::pair<int, int>> Shown(const LookRandomizer& look) {
        // The list number is race * 3 plus 0 for torso, 1 for legs and 2 for head, so the heads of
        // race 2 are list 8. Pairs come out in rising order and can be compared directly.
        // activeSelf looks at the part's own switch, so this also works while the model is off.
        std::vector<std::pair<int, int>> out;
        for (int race = 0; race < 3; ++race) {
            const LookRandomizer::Parts* lists[] = {&look.TorsoParts(race), &look.LegsParts(race),
                                                    &look.HeadParts(race)};
            for (int l = 0; l < 3; ++l)
                for (size_t i = 0; i < lists[l]->size(); ++i)
                    if ((*lists[l])[i]->activeSelf()) out.emplace_back(race * 3 + l, static_cast<int>(i));
        }
        return out;
    }

    // A member, so it exists before the constructor body registers types and opens the prefs.
    engine::Engine engine_;
};

// The draws in their order, replayed from the same seed: race, torso, legs, head, glasses chance
// and mesh, hair, beard chance and mesh.
Look Replay(uint32_t seed, bool male, int perList) {
    // All draws come from one stream, so one that is missing, added or moved shifts those after
    // it. This must therefore change together with the order in LookRandomizer.
    engine::Random::Seed(seed);
    Look r;
    // The upper bound is not included: this gives 0, 1 or 2.
    r.race = engine::Random::Range(0, 3);
    r.torsoId = engine::Random::Range(0, perList);
    r.legsId = engine::Random::Range(0, perList);
    r.headId = engine::Random::Range(0, perList);
    // 7, 8 and 9 pass, three in ten. The mesh is drawn only then, so a character without glasses
    // uses one number less.
    r.glassesId = engine::Random::Range(0, 10) > 6 ? engine::Random::Range(0, 2) : -1;
    r.male = male;
    r.hairId = engine::Random::Range(0, 3);
    r.beardId = -1;
    // 5 to 9 pass, one in two. For a female character the && stops before the chance is drawn, so
    // no number is used.
    if (male && engine::Random::Range(0, 10) > 4) r.beardId = engine::Random::Range(0, 2);
    return r;
}

// Compares each drawn look with the replay of the same seed, first the record and then what is
// visible, for 40 seeds and both genders.
TEST_F(LookTest, DrawsInOrderAndShowsExactlyTheDrawnLook) {
    int withGlasses = 0, withBeard = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (const auto gender :
             {LookRandomizer::CharacterGender::male, LookRandomizer::CharacterGender::female}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            const bool male = gender == LookRandomizer::CharacterGender::male;
            const Look expected = Replay(seed, male, 2);
            LookRandomizer& look = Model(gender);
            // The replay has used up numbers, so the stream is set back to its start just before
            // the model draws.
            engine::Random::Seed(seed);
            look.gameObject().SetActive(true);
            engine_.Step(kFrame);
            ASSERT_TRUE(look.lookGenerated);
            EXPECT_EQ(look._lookSaveData, expected);
            EXPECT_EQ(static_cast<int>(look.characterRace), expected.race);
            // For race 1 with torso 0, legs 1 and head 1 this is {3, 0}, {4, 1}, {5, 1}; a part
            // left on in another list would add a pair and fail.
            const std::vector<std::pair<int, int>> shown = {{expected.race * 3 + 0, expected.torsoId},
                                                            {expected.race * 3 + 1, expected.legsId},
                                                            {expected.race * 3 + 2, expected.headId}};
            EXPECT_EQ(Shown(look), shown);
            EXPECT_EQ(look.glasses->activeSelf(), expected.glassesId >= 0);
            // Without glasses the id is -1 and must not be used as an index.
            if (expected.glassesId >= 0) {
                EXPECT_EQ(look.glassesMesh->mesh,
                          look.glassesMeshes[static_cast<size_t>(expected.glassesId)]);
                ++withGlasses;
            }
            EXPECT_EQ(look.hairMesh->mesh, look.hairMeshes[static_cast<size_t>(expected.hairId)]);
            if (male) {
                EXPECT_EQ(look.beard->activeSelf(), expected.beardId >= 0);
                if (expected.beardId >= 0) ++withBeard;
            }
            // The step after Destroy lets the next round begin without this model.
            GameObject::Destroy(&look.gameObject());
            engine_.Step(kFrame);
        }
    }
    // Both chances come up over 80 draws, and neither always.
    EXPECT_GT(withGlasses, 5);
    EXPECT_LT(withGlasses, 60);
    EXPECT_GT(withBeard, 5);
    EXPECT_LT(withBeard, 40);
}

// Switching a character off and on stands for its return from a pool. The look is drawn once, so
// five more lives must not draw again.
TEST_F(LookTest, PooledCharacterKeepsItsLookOverLaterLives) {
    LookRandomizer& look = Model(LookRandomizer::CharacterGender::male);
    look.gameObject().SetActive(true);
    engine_.Step(kFrame);
    const Look first = look._lookSaveData;
    for (int life = 0; life < 5; ++life) {
        look.gameObject().SetActive(false);
        engine_.Step(kFrame);
        look.gameObject().SetActive(true);
        engine_.Step(kFrame);
    }
    EXPECT_EQ(look._lookSaveData, first);
}

TEST_F(LookTest, FemaleModelNeverTouchesTheBeard) {
    // Both starting states are tried, because a look that always hid or always showed the beard
    // would pass with one of them.
    for (const bool beardOn : {false, true}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            LookRandomizer& look = Model(LookRandomizer::CharacterGender::female);
            look.beard->SetActive(beardOn);
            // A name that no mesh list holds, so any assignment would be noticed.
            look.beardMesh->mesh = "untouched";
            engine::Random::Seed(seed);
            look.gameObject().SetActive(true);
            engine_.Step(kFrame);
            EXPECT_EQ(look._lookSaveData.beardId, -1);
            EXPECT_FALSE(look._lookSaveData.male);
            EXPECT_EQ(look.beard->activeSelf(), beardOn);
            EXPECT_EQ(look.beardMesh->mesh, "untouched");
            GameObject::Destroy(&look.gameObject());
            engine_.Step(kFrame);
        }
    }
}

// Saving depends on lookGenerated: a drawn look is written, while one that was neither drawn nor
// randomized, or was merely applied, is not.
TEST_F(LookTest, SaveWritesTheRecordOnlyAfterADraw) {
    LookRandomizer& drawn = Model(LookRandomizer::CharacterGender::male);
    drawn.gameObject().SetActive(true);
    engine_.Step(kFrame);
    // Replaces the drawn record with known values so that the stored text can be compared exactly.
    // The arguments are race, male, torso, legs, head, glasses, beard and hair, which is not the
    // order of the draws.
    drawn._lookSaveData = Look(1, true, 1, 0, 1, -1, 1, 2);
    drawn.Save();
    // Compares the whole text, so renaming a member fails here; records already stored would no
    // longer be readable after such a change.
    EXPECT_EQ(
        engine::PlayerPrefs::GetString(drawn.Key(), ""),
        R"({"race":1,"male":true,"torsoId":1,"legsId":0,"headId":1,"glassesId":-1,"beardId":1,"hairId":2})");
    drawn.ResetSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(drawn.Key()));

    LookRandomizer& fixed = Model(LookRandomizer::CharacterGender::male);
    fixed.gameObject().SetName("Fixed");
    // Without this flag Start draws nothing, which leaves Save with nothing to write.
    fixed.isRamdomGeneratedLook = false;
    fixed.gameObject().SetActive(true);
    engine_.Step(kFrame);
    fixed.Save();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(fixed.Key()));
    // A look only loaded is not written either.
    fixed.SetCharacterLook(Look(0, true, 0, 0, 0, 0, 0, 0));
    fixed.Save();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(fixed.Key()));
}

// Applying a record has to set each part both ways, on and off, whatever the character wore
// before.
TEST_F(LookTest, AppliedLookIsExactlyTheSavedLook) {
    LookRandomizer& look = Model(LookRandomizer::CharacterGender::male);
    look.isRamdomGeneratedLook = false;
    look.gameObject().SetActive(true);
    engine_.Step(kFrame);
    // Switched on beforehand, so that the -1 ids in the record must actively turn them off.
    look.glasses->SetActive(true);
    look.beard->SetActive(true);
    ASSERT_TRUE(look.SetCharacterLook(Look(2, true, 1, 1, 0, -1, -1, 1)));
    EXPECT_FALSE(look.glasses->activeSelf()); // the saved look wore none
    EXPECT_FALSE(look.beard->activeSelf());
    // Race 2 uses lists 6, 7 and 8; the record asks for torso 1, legs 1 and head 0.
    EXPECT_EQ((Shown(look)), (std::vector<std::pair<int, int>>{{6, 1}, {7, 1}, {8, 0}}));
    EXPECT_EQ(look.hairMesh->mesh, "hair_long");
    // An applied look does not count as drawn, and so Save will not write it.
    EXPECT_FALSE(look.lookGenerated);

    // A second record over the first one: glasses come back on, and the gender is taken from the
    // record although the model was built male.
    ASSERT_TRUE(look.SetCharacterLook(Look(0, false, 0, 1, 1, 1, -1, 2)));
    EXPECT_TRUE(look.glasses->activeSelf());
    EXPECT_EQ(look.glassesMesh->mesh, "glasses_square");
    EXPECT_EQ(look.characterGender, LookRandomizer::CharacterGender::female);
}

// A record that fails any check is rejected as a whole, with one line in the log, and the look
// drawn at the start stays.
TEST_F(LookTest, StoredRecordsThatDoNotFitAreLoggedAndTheDrawnLookKept) {
    struct Case {
        const char* name;
        const char* stored;
        // Part of the expected log line, which tells the kinds of failure apart.
        const char* logged;
    };
    // The models have two parts per list, three hair and two beard meshes, so torso 2, hair 3 and
    // beard 9 are each past the end. Unlike glasses or beard, race has no -1 for none.
    const Case cases[] = {
        {"not json", "{race:", "unreadable"},
        {"member missing", R"({"race":1,"male":true})", "unreadable"},
        {"wrong type",
         R"({"race":"x","male":true,"torsoId":0,"legsId":0,"headId":0,"glassesId":0,"beardId":0,"hairId":0})",
         "unreadable"},
        {"race 3",
         R"({"race":3,"male":true,"torsoId":0,"legsId":0,"headId":0,"glassesId":0,"beardId":0,"hairId":0})",
         "is not 0 to 2"},
        {"race -1",
         R"({"race":-1,"male":true,"torsoId":0,"legsId":0,"headId":0,"glassesId":0,"beardId":0,"hairId":0})",
         "is not 0 to 2"},
        {"torso 2",
         R"({"race":0,"male":true,"torsoId":2,"legsId":0,"headId":0,"glassesId":0,"beardId":0,"hairId":0})",
         "body part"},
        {"hair 3",
         R"({"race":0,"male":false,"torsoId":0,"legsId":0,"headId":0,"glassesId":0,"beardId":-1,"hairId":3})",
         "hair, glasses or beard"},
        {"beard 9",
         R"({"race":0,"male":true,"torsoId":0,"legsId":0,"headId":0,"glassesId":0,"beardId":9,"hairId":0})",
         "hair, glasses or beard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookRandomizer& look = Model(LookRandomizer::CharacterGender::male);
        look.gameObject().SetActive(true);
        engine_.Step(kFrame);
        // Both the record and the visible parts are remembered, because a rejected record must not
        // be applied halfway either.
        const Look drawn = look._lookSaveData;
        const auto shown = Shown(look);
        // Written straight into the prefs, since Save would not produce such texts.
        engine::PlayerPrefs::SetString(look.Key(), c.stored);
        // Opened after the draw, so it holds only what Load reports.
        engine::LogCapture log;
        look.Load();
        EXPECT_EQ(Logged(log, c.logged), 1);
        EXPECT_EQ(look._lookSaveData, drawn);
        EXPECT_EQ(Shown(look), shown);
        GameObject::Destroy(&look.gameObject());
        engine_.Step(kFrame);
    }
}

// Empty lists are allowed: the ids become -1, nothing is shown and the hair mesh keeps its old
// value.
TEST_F(LookTest, EmptyListsAreLoggedOnceAndLeaveThatPartHidden) {
    LookRandomizer& look = Model(LookRandomizer::CharacterGender::male, 0);
    look.hairMeshes.clear();
    look.glassesMeshes.clear();
    look.beardMeshes.clear();
    look.hairMesh->mesh = "bald";
    engine::LogCapture log;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        // Called directly ten times on one model that is still off; the seeds vary the draws, yet
        // the missing lists must be reported once in total.
        look.RandomizeCharacterLook();
        EXPECT_TRUE(Shown(look).empty());
        EXPECT_EQ(look._lookSaveData.torsoId, -1);
        EXPECT_EQ(look._lookSaveData.hairId, -1);
        EXPECT_EQ(look._lookSaveData.glassesId, -1);
        EXPECT_EQ(look._lookSaveData.beardId, -1);
        EXPECT_FALSE(look.glasses->activeSelf());
        EXPECT_FALSE(look.beard->activeSelf());
        EXPECT_EQ(look.hairMesh->mesh, "bald");
    }
    EXPECT_EQ(Logged(log, "to draw from"), 1);
}

// Across runs: a level with a savable character (and a second one, so places differ).
std::string LookObjects() {
    // Builds the JSON of one character and its three parts. The text starts with a comma because
    // it is added behind other objects of a level. All nine lists name the same parts. Three
    // races, 27 part choices, seven hair meshes and four beard results give 3 * 27 * 7 * 4 = 2268
    // looks, so two draws hardly match by chance.
    auto model = [](const std::string& id, const std::string& parts) {
        return R"(,{"id": ")" + id +
               R"(", "name": "Staff", "components": [{"type": "LookRandomizer", "fields": {
              "isRamdomGeneratedLook": true, "IsSavable": true, "characterGender": "male",
              "whiteTorsoParts": [)" +
               parts + "], \"whiteLegsParts\": [" + parts + "], \"whiteHeadParts\": [" + parts +
               "], \"blackTorsoParts\": [" + parts + "], \"blackLegsParts\": [" + parts +
               "], \"blackHeadParts\": [" + parts + "], \"latinoTorsoParts\": [" + parts +
               "], \"latinoLegsParts\": [" + parts + "], \"latinoHeadParts\": [" + parts + R"(],
              "hairMeshes": ["a", "b", "c", "d", "e", "f", "g"], "beardMeshes": ["x", "y", "z"]}}]})" +
               R"(,{"id": ")" + id + R"(_p0", "name": "P0", "parent": ")" + id + R"("})" + R"(,{"id": ")" +
               id + R"(_p1", "name": "P1", "parent": ")" + id + R"("})" + R"(,{"id": ")" + id +
               R"(_p2", "name": "P2", "parent": ")" + id + R"("})";
    };
    // For staffA this gives references to staffA_p0, staffA_p1 and staffA_p2, the ids of the parts
    // built above.
    auto refs = [](const std::string& id) {
        return R"({"$ref": ")" + id + R"(_p0"}, {"$ref": ")" + id + R"(_p1"}, {"$ref": ")" + id + R"(_p2"})";
    };
    // Both characters are named Staff, so their keys can differ only through something other than
    // the name.
    return model("staffA", refs("staffA")) + model("staffB", refs("staffB"));
}

std::vector<LookRandomizer*> Looks() {
    // Tests pair the characters of different runs by index, so they rely on the same order of
    // results in each run.
    std::vector<LookRandomizer*> out;
    for (LookRandomizer* look : engine::FindObjectsOfType<LookRandomizer>())
        out.push_back(look);
    return out;
}

// Saves the looks of one level, visits another level without saving there, then enters the first
// level twice more with other seeds and expects the same keys and looks.
TEST(LookSaveTest, SavedLookIsFoundInTheNextRunOfItsLevelOnly) {
    gametest::GameWorld world;
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(LookObjects()));
    world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(LookObjects()));

    engine::Random::Seed(7);
    world.EnterLevel("Level_1");
    std::vector<LookRandomizer*> first = Looks();
    ASSERT_EQ(first.size(), 2u);
    // Copies, because the objects of this level are gone once the next one is entered.
    const Look savedA = first[0]->_lookSaveData, savedB = first[1]->_lookSaveData;
    const std::string keyA = first[0]->Key(), keyB = first[1]->Key();
    EXPECT_NE(keyA, keyB); // same name, another place
    SaveLoadSystem::instance->TrySave();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(keyA));

    // Another level draws and keeps its own looks under its own keys.
    engine::Random::Seed(99);
    world.EnterLevel("Level_2");
    std::vector<LookRandomizer*> other = Looks();
    ASSERT_EQ(other.size(), 2u);
    EXPECT_NE(other[0]->Key(), keyA);
    EXPECT_NE(other[1]->Key(), keyB);
    // Nothing has been saved in this level, so finding no record shows that it did not take over a
    // look of the first level.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(other[0]->Key()));
    EXPECT_TRUE(other[0]->lookGenerated);

    // The next run of the first level finds both looks again, whatever it draws first.
    for (uint32_t seed : {123u, 4567u}) {
        // Objects kept across loads take slots, so the run-time identifiers differ.
        for (int i = 0; i < 5; ++i)
            engine::Object::DontDestroyOnLoad(GameObject::Create("Kept"));
        // Seeds other than the 7 of the first run, so equal looks come from the stored record and
        // not from repeating the draws.
        engine::Random::Seed(seed);
        world.EnterLevel("Level_1");
        std::vector<LookRandomizer*> again = Looks();
        ASSERT_EQ(again.size(), 2u);
        EXPECT_EQ(again[0]->Key(), keyA);
        EXPECT_EQ(again[0]->_lookSaveData, savedA);
        EXPECT_EQ(again[1]->_lookSaveData, savedB);
        // Saving again after each return is what would add keys if they changed from run to run.
        SaveLoadSystem::instance->TrySave();
    }
    // Runs write the same keys again instead of new ones.
    int lookKeys = 0;
    // rfind with position 0 matches only at the start of the key, so other saved values are not
    // counted.
    for (const std::string& key : engine::PlayerPrefs::Keys())
        if (key.rfind(LookRandomizer::PREFIX, 0) == 0) ++lookKeys;
    // One key for each of the two characters of the first level, after three saves; the second
    // level was not saved.
    EXPECT_EQ(lookKeys, 2);
}

} // namespace
