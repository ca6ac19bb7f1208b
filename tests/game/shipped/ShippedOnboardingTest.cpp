/*
 * Plays a new player's first minutes in the first cinema, from the hand hint and guide line
 * through the cut-scene and its skip button to the delayed serve hint, then starts the game again
 * and expects none of it. Both starts use the save name "onboarding" in separate scopes, so the
 * first game is destroyed before the second is made, and the second relies on the progress the
 * first one left. The helpers look objects up afresh on each call, which lets the waits poll them
 * without keeping pointers.
 */
#include "tests/game/shipped/ShippedGame.h"

#include "game/player/DrawAndStopInputs.h"
#include "game/player/PlayerController.h"
#include "game/state/CutscenesMonitor.h"
#include "game/state/FirebaseManager.h"
#include "game/state/GameAnalyticsManager.h"
#include "game/state/PlayableDirectorController.h"
#include "game/state/TutorialManager.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using shippedtest::ShippedGame;

namespace {

// A missing object counts as hidden, so the waits can call this before the object exists.
bool Shown(const std::string& name) {
    const engine::GameObject* go = ShippedGame::Find(name);
    return go && go->activeInHierarchy();
}

// The null tests let this be polled at any frame, even while there is no player or the path is
// unset.
bool GuideLineShown() {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->playerTutorialPath &&
           player->playerTutorialPath->gameObject().activeInHierarchy();
}

// Needs a loaded cinema that holds IntroCutscene, since neither the object nor its component is
// tested for null.
PlayableDirectorController& Intro() {
    return *ShippedGame::Find("IntroCutscene")->GetComponent<PlayableDirectorController>();
}

// The label of the named object, or of its child at `child`.
std::string TextOf(const std::string& name, const std::string& child = "") {
    // A missing object, child or text component gives an empty string, so the "not empty" checks
    // below also prove that the label exists.
    engine::GameObject* go = ShippedGame::Find(name);
    if (go && !child.empty()) {
        engine::Transform* found = go->transform().Find(child);
        go = found ? &found->gameObject() : nullptr;
    }
    const engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

TEST(ShippedOnboarding, ANewGameShowsTheHintTheGuideLineAndASkippableCutsceneAndASecondStartNone) {
    {
        ShippedGame game("onboarding");
        game.EnterFirstCinema();
        EXPECT_TRUE(FirebaseManager::instance) << "the boot level's hook objects survive";
        EXPECT_TRUE(GameAnalyticsManager::instance);
        ASSERT_TRUE(TutorialManager::Instance);
        ASSERT_NE(ShippedGame::Find("CutscenesMonitor"), nullptr);
        const CutscenesMonitor& monitor =
            *ShippedGame::Find("CutscenesMonitor")->GetComponent<CutscenesMonitor>();
        ASSERT_EQ(monitor.cutscenesList.size(), 1u);

        EXPECT_TRUE(Shown("HandHint"));
        EXPECT_FALSE(TextOf("HandHint", "Text").empty());
        EXPECT_TRUE(GuideLineShown());
        EXPECT_EQ(PlayerController::instance->playerTutorialPath->destinationTransform.get(),
                  &ShippedGame::Find("TicketDeskPathTarget")->transform());

        // The first task's start fires the welcome step, whose follow-up plays the cut-scene.
        ASSERT_TRUE(game.engine.RunUntil([] { return Intro().isPlaying; }, 60 * 6));
        game.engine.Step(); // the labels switched on with it take their texts
        EXPECT_TRUE(monitor.IsAnyCutscenePlaying());
        EXPECT_FALSE(PlayerController::instance->canMove);
        EXPECT_FALSE(TextOf("IntroTitle").empty());
        EXPECT_FALSE(TextOf("IntroCaption").empty());
        EXPECT_FALSE(TextOf("IntroSkipButton", "Text").empty());
        EXPECT_EQ(Intro().missionNumber, 1);

        game.engine.RunRealSeconds(1.0f);
        // The cast is needed because transform() hands out the base type, while the screen
        // rectangle belongs to RectTransform.
        auto* skip = dynamic_cast<engine::RectTransform*>(&ShippedGame::Find("IntroSkipButton")->transform());
        ASSERT_NE(skip, nullptr);
        engine::EventSystem::Of().Click(skip->ScreenRect().center());
        game.engine.Step();
        EXPECT_FALSE(Intro().isPlaying) << "the skip button ends the cut-scene";
        EXPECT_FALSE(Shown("IntroTimeline"));
        EXPECT_TRUE(PlayerController::instance->canMove);

        ASSERT_TRUE(game.engine.RunUntil([] { return Shown("ServeHint"); }, 60 * 8))
            << "the delayed follow-up hint";
        // As with the cut-scene's labels, the hint's text is filled in a frame after the hint is
        // switched on.
        game.engine.Step();
        EXPECT_FALSE(TextOf("ServeHint", "Text").empty());
    }
    {
        ShippedGame game("onboarding");
        game.EnterFirstCinema();
        bool anyShown = false;
        // Steps 720 frames by hand because the check is about all of them: a hint seen for a
        // single frame sets anyShown, and nothing clears it again.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            game.engine.Step();
            anyShown |= Shown("HandHint") || GuideLineShown() || Intro().isPlaying || Shown("ServeHint");
        }
        EXPECT_FALSE(anyShown) << "a second start shows none of the onboarding";
    }
}

} // namespace
