// The shipped look: a new game asks for the body, the skins pad opens the skins window with one
// named card per skin, and the chosen body and skin are back after a restart; every cinema
// carries both bodies with the same skins and lists the avatar among its savable objects.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

using shippedtest::ClickActive;
using shippedtest::FindActive;
using shippedtest::ShippedGame;

namespace {

std::string Label(const std::string& card) {
    engine::GameObject* object = FindActive(card);
    if (!object) return "<hidden>";
    const engine::Transform* name = object->transform().Find("Name");
    return name ? name->gameObject().GetComponent<engine::Text>()->text : "<none>";
}

// Places the player on the pad and lets time pass without moving him, since the window opens only
// for someone standing still. A failed assertion here leaves just this helper, so the caller still
// has to check that the window came up.
void StandOnThePad(ShippedGame& game) {
    engine::GameObject* pad = FindActive("SkinsPad");
    ASSERT_NE(pad, nullptr);
    PlayerController::instance->transform().SetPosition(pad->transform().position());
    game.engine.RunRealSeconds(1.5f);
}

} // namespace

TEST(ShippedSkins, ANewGameAsksForTheBodyThePadOpensTheWindowAndARestartKeepsTheLook) {
    {
        // The inner block destroys this game before the second one is built under the same name,
        // "skins". That order makes the second a restart that finds what the first one saved.
        ShippedGame game("skins");
        // Set before the cinema is entered, because the choice of body comes up right at the start
        // of a new game.
        game.skipFirstRunChoice = false;
        game.EnterFirstCinema();
        game.engine.RunRealSeconds(1.0f);
        ASSERT_NE(FindActive("GenderPanel"), nullptr) << "a new game asks for the body";
        ASSERT_TRUE(ClickActive("GenderFemale"));
        ASSERT_TRUE(ClickActive("GenderPlay"));
        game.engine.RunRealSeconds(0.2f);
        EXPECT_EQ(FindActive("GenderPanel"), nullptr);
        EXPECT_NE(FindActive("Female_Usher"), nullptr);
        // Checked together with the line above: the chosen body must be showing and the other one
        // must be gone, or both would stand in the same place.
        EXPECT_EQ(FindActive("Male_Usher"), nullptr);

        game.engine.RunRealSeconds(9.0f); // past the first-run cut-scene, which takes the clicks
        StandOnThePad(game);
        ASSERT_NE(FindActive("SkinsPanel"), nullptr) << "standing still on the pad opens the window";
        EXPECT_EQ(Label("SkinCard_Usher"), "Usher");
        EXPECT_EQ(Label("SkinCard_Hoodie"), "Hoodie");
        EXPECT_EQ(Label("SkinCard_Tuxedo"), "Tuxedo");

        // Skin 1 is opened by a direct call on the female body, the one chosen above, before any
        // card is clicked.
        CharacterReferences::instance->OpenSkin(CharacterReferences::instance->femaleGender.GetSkinById(1));
        // Clicking a card only changes the preview. The test goes from Usher to Hoodie and then
        // presses the select button, which closes the window with the last clicked skin on.
        ASSERT_TRUE(ClickActive("SkinCard_Usher"));
        game.engine.RunRealSeconds(0.2f);
        EXPECT_NE(FindActive("Female_Usher"), nullptr) << "the preview";
        ASSERT_TRUE(ClickActive("SkinCard_Hoodie"));
        game.engine.RunRealSeconds(0.2f);
        ASSERT_TRUE(ClickActive("SkinsSelect"));
        game.engine.RunRealSeconds(0.5f);
        EXPECT_EQ(FindActive("SkinsPanel"), nullptr);
        EXPECT_NE(FindActive("Female_Hoodie"), nullptr);
    } // quitting saves
    ShippedGame again("skins");
    again.EnterFirstCinema();
    again.engine.RunRealSeconds(1.0f);
    EXPECT_NE(FindActive("Female_Hoodie"), nullptr) << "the chosen body and skin are back";
    // The two absent looks tell failures apart: an active Female_Usher means the body came back
    // without its skin, an active Male_Usher means neither did.
    EXPECT_EQ(FindActive("Female_Usher"), nullptr);
    EXPECT_EQ(FindActive("Male_Usher"), nullptr);
}

// The parameter is the name of the scene to load. The fixture holds nothing, as each run builds
// its own game.
class EveryCinemaLook : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryCinemaLook, BothBodiesListTheSameSkinsAndTheAvatarIsSaved) {
    ShippedGame game;
    game.EnterFirstCinema();
    engine::SceneManager::LoadScene(GetParam());
    // For "Level_1" the name matches already, so this wait can end at once. The two seconds after
    // it give the scene time to settle in that case too.
    game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == GetParam(); }, 60 * 4);
    game.engine.RunRealSeconds(2.0f);
    ASSERT_TRUE(CharacterReferences::instance);
    const CharacterReferences& avatar = *CharacterReferences::instance;
    ASSERT_GE(avatar.maleGender.skinDatas.size(), 3u);
    // Must hold before the loop, which runs over the male list and uses the same index in the
    // female one.
    ASSERT_EQ(avatar.maleGender.skinDatas.size(), avatar.femaleGender.skinDatas.size());
    for (size_t i = 0; i < avatar.maleGender.skinDatas.size(); ++i) {
        // Compares addresses, so both bodies must point to the same skin data object; an equal
        // copy would fail.
        EXPECT_EQ(avatar.maleGender.skinDatas[i].get(), avatar.femaleGender.skinDatas[i].get()) << i;
        ASSERT_LT(i, avatar.maleGender.skins.size());
        ASSERT_LT(i, avatar.femaleGender.skins.size());
        // The skins and their data are separate lists matched by index. If the data ran Usher,
        // Hoodie and the skins Hoodie, Usher, index 0 would already fail.
        EXPECT_EQ(avatar.maleGender.skins[i]->skinData.get(), avatar.maleGender.skinDatas[i].get());
        EXPECT_EQ(avatar.femaleGender.skins[i]->skinData.get(), avatar.femaleGender.skinDatas[i].get());
    }
    ASSERT_TRUE(SaveLoadSystem::instance);
    const auto& saved = SaveLoadSystem::instance->savables;
    // The avatar is found by address. The cast to ISavable matters because a base part can lie at
    // another address than the whole object.
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const auto& part) {
        return part.get() == static_cast<const ISavable*>(&avatar);
    }));
    EXPECT_NE(FindActive("SkinsPad"), nullptr);
    EXPECT_NE(FindActive("PlayerIcon"), nullptr);
}

// Each name becomes a test of its own, so a further cinema gets the same checks by being added
// here.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryCinemaLook, ::testing::Values("Level_1", "Level_2", "Level_3"));
