// The map as shipped: every cinema carries it wired (markers with models, camera and zoom, the
// chosen-cinema panel with its rebuild offer, income blocks and advert trigger, the map button);
// Level_1's chain enables it; the player sees the next cinema locked until the chain opens it, then
// travels there and back.

#include "game/state/CinemaPassiveIncome.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/MapZoom.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/shipped/ShippedGame.h"

namespace shippedtest {
namespace {

// Finds a marker by its level index, not its place in the list, so the order in the level file
// does not matter. It reads Map::instance on each call and therefore gives the marker of the level
// now open.
UI_Holder& Holder(int levelIndex) {
    for (const engine::Ref<UI_Holder>& ref : Map::instance->mapUIHolders)
        if (ref && ref->levelIndex == levelIndex) return *ref;
    // A function that returns a reference cannot use ASSERT, which returns without a value. The
    // exception fails the test instead, and callers need no null check.
    throw std::runtime_error("no marker set");
}

// Uses ASSERT for what is dereferenced later and EXPECT for the rest, so one run reports as many
// missing links as it can. A failed ASSERT leaves only this helper, and the caller goes on to the
// next cinema.
void ExpectMapWired(const std::string& level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, level);
    ASSERT_NE(Map::instance.get(), nullptr);
    // Together with the lookups of 1, 2 and 3 below, a size of three means exactly one marker for
    // each cinema, with no duplicates or empty entries.
    ASSERT_EQ(Map::instance->mapUIHolders.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        UI_Holder& holder = Holder(n);
        EXPECT_TRUE(holder.target && holder.sceneData && holder.unlocked && holder.youHere && holder.locked);
        EXPECT_TRUE(holder.unlockedModel && holder.lockedModel && holder.lockedStageText);
    }
    MapUIManager* screen = MapUIManager::instance.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->mapCamera && screen->mapCanvasHolder && screen->chosenCinemaUI && screen->mainMapUI);
    EXPECT_TRUE(screen->gameCanvasHolder && screen->mapBtn && screen->prestigeLevelManager &&
                screen->loadingUI);
    EXPECT_EQ(screen->preciseCurrencyExchanges.size(), 1u);
    ASSERT_TRUE(screen->collectCinemaCash);
    EXPECT_NE(screen->collectCinemaCash->GetComponent<CinemaPassiveIncome>(), nullptr);
    EXPECT_TRUE(screen->prestigeLevelManager->prestigeBtnHolder && screen->prestigeLevelManager->confirmBtn);
    // The mover is looked for on the map camera's object, and the zoom on that same object through
    // the mover.
    MapCameraMover* mover = screen->mapCamera->GetComponent<MapCameraMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_GT(mover->moveSpeed, 0.0f);
    MapZoom* zoom = mover->GetComponent<MapZoom>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->zoomSlider);
    // Empty entries in the list are passed over; one trigger of the collecting type is enough.
    bool trigger = false;
    for (const engine::Ref<RewardedAdvTrigger>& ref : RewardedAdvManager::instance->rewardedAdsTriggers)
        trigger = trigger || (ref && ref->RewardedAdsType == RewardedAdvType::CollectCinemaCash);
    EXPECT_TRUE(trigger) << "the collection's advert trigger";
}

TEST(ShippedMap, EveryCinemaCarriesTheMap) {
    ShippedGame game("map-wiring");
    game.EnterFirstCinema();
    ExpectMapWired("Level_1");
    // Has to be counted while Level_1 is still open, before the loop below loads the other
    // cinemas.
    int enabling = 0;
    // Goes through the calls wired to each task's completion. A description ending in the method's
    // name adds one, whatever object it is called on, so a second link to it would fail the test
    // as surely as a missing one.
    for (TaskScript* task : engine::FindObjectsOfType<TaskScript>(true))
        for (const auto& call : task->OnComplete.persistentCalls())
            enabling += call.description.ends_with("._EnableMap");
    EXPECT_EQ(enabling, 1) << "a task of the first cinema enables the map";
    for (const char* level : {"Level_2", "Level_3"}) {
        engine::SceneManager::LoadScene(level);
        game.engine.RunUntil([&] { return engine::SceneManager::GetActiveScene().name == level; }, 60);
        game.engine.RunRealSeconds(1.0f);
        ExpectMapWired(level);
    }
}

// Opens the map and lets the markers set up and unlock.
void OpenMap(ShippedGame& game) {
    MapUIManager::instance->ShowMapUI();
    game.engine.RunRealSeconds(1.2f);
}

// Needs the map open with its markers set up. The cinema must be chosen before it is played,
// because _PlayChosenCinema takes no level of its own. No marker is kept across the load, which
// replaces the level's objects.
void PlayOn(ShippedGame& game, int levelIndex, const std::string& expected) {
    Holder(levelIndex).unlocked->_OpenChosenCinemaUI();
    MapUIManager::instance->_PlayChosenCinema();
    ASSERT_TRUE(
        game.engine.RunUntil([&] { return engine::SceneManager::GetActiveScene().name == expected; }, 120));
    game.engine.RunRealSeconds(1.0f);
}

TEST(ShippedMap, ThePlayerTravelsToTheNextCinemaOnceItOpensAndBack) {
    ShippedGame game("map-travel");
    game.EnterFirstCinema();
    // Belongs to the first cinema and is used only until the player leaves it; after the journey
    // the helpers read the instance again.
    MapUIManager& screen = *MapUIManager::instance;
    EXPECT_FALSE(screen.mapBtn->activeSelf()) << "not enabled yet";
    // Does what a completed task of this cinema is wired to do, without playing up to it. The
    // button appears after the check that follows.
    screen._EnableMap();
    screen.CheckToOpenMap();
    EXPECT_TRUE(screen.mapBtn->activeSelf());

    OpenMap(game);
    EXPECT_TRUE(Holder(1).youHere->gameObject().activeSelf());
    EXPECT_TRUE(Holder(2).locked->gameObject().activeSelf());
    EXPECT_TRUE(Holder(3).locked->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(screen.gameCanvasHolder->alpha, 0.0f) << "the HUD is blocked";
    // Closed before the chain is moved on, so that the next OpenMap shows the markers again with
    // the newly opened cinema.
    screen.CloseMapUI();

    // The chain's end opens the next cinema by priority.
    TaskUIManager& chain = *TaskUIManager::instance;
    // Setting the current number to the total count marks the chain as finished without playing
    // its tasks; TryOpenLevel is expected to succeed only after this.
    chain.SetCurrentTaskNumber(chain.totalTaskCount);
    ASSERT_TRUE(ScenesController::instance->TryOpenLevel());
    // Either cinema may come first, so the test reads the choice from the save: with
    // EnabledCinema_3 stored, next is 3 and the journey must end in Level_3, otherwise it is 2 and
    // Level_2.
    const int next = engine::PlayerPrefs::HasKey("EnabledCinema_3") ? 3 : 2;
    OpenMap(game);
    EXPECT_TRUE(Holder(next).unlocked->gameObject().activeSelf());
    EXPECT_FALSE(Holder(next).locked->gameObject().activeSelf());
    PlayOn(game, next, "Level_" + std::to_string(next));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LastTimePlay_")) << "the first cinema's last play is stamped";

    OpenMap(game);
    // The marker for the player's place has to follow the journey, so it is checked on the map of
    // the cinema just reached.
    EXPECT_TRUE(Holder(next).youHere->gameObject().activeSelf());
    // The first cinema can be played again without any unlocking step.
    PlayOn(game, 1, "Level_1");
}

} // namespace
} // namespace shippedtest
