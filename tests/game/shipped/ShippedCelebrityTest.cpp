// The shipped first cinema's celebrities: buying the celebrity area brings the first visit at once,
// which stops the player until two posters are signed and pays its reward when its results close;
// the catalogue window opens from its heads-up button with its translated cards on two pages.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/BuildingZone.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/state/CashStack.h"
#include "game/state/TutorialManager.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityTimer.h"
#include "game/venue/CelebrityUI.h"
#include "game/venue/CelebrityWorkController.h"
#include "game/venue/PaparazziAIController.h"
#include "game/venue/PostermanAI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using shippedtest::ShippedGame;

namespace {

// Returns the first object of that name in world order, switched on or not, so a test can hold a
// zone or window before it appears. With duplicate names only the first is reachable. The return
// type is a reference, so a missing name has no value to give back: the failure is recorded with
// the name, then the whole test process ends, not just the one test.
engine::GameObject& Named(const std::string& name) {
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == name) return *go;
    }
    ADD_FAILURE() << "no object " << name;
    std::abort();
}

TEST(ShippedCelebrity, BuyingTheAreaBringsTheFirstVisitAtOnceWhichPaysItsRewardWhenClosed) {
    ShippedGame game;
    game.EnterFirstCinema();
    CelebrityAIController* controller = CelebrityAIController::instance.get();
    CelebrityCatalog* catalog = CelebrityCatalog::instance.get();
    CelebrityWorkController* work = CelebrityWorkController::instance.get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(catalog, nullptr);
    ASSERT_NE(work, nullptr);
    ASSERT_NE(PaparazziAIController::instance.get(), nullptr);
    // The state before the purchase. Without it, the later wait for the purchased flag could pass
    // on a level that starts with the area already bought.
    EXPECT_FALSE(controller->purchased);
    EXPECT_FALSE(CelebrityTimer::instance->timerUI->activeSelf());
    PlayerController& player = *PlayerController::instance;
    EXPECT_TRUE(player.canMove);

    // Builds the zone directly, with no wallet or player standing on a pad involved. The
    // controller learns of it while the engine runs, so the test waits for the flag instead of
    // reading it straight away.
    Named("Zone_CelebrityArea").GetComponent<BuildingZone>()->Build(false);
    ASSERT_TRUE(game.engine.RunUntil([&] { return controller->purchased; }, 120));
    // The catalogue and the visit are read two frames after the flag turns, which gives the other
    // objects time to follow it.
    game.engine.RunFrames(2);
    EXPECT_TRUE(catalog->isActive);
    EXPECT_TRUE(catalog->catalogBtn->activeSelf());
    // The first visit ever comes at once and holds the player until two posters are signed.
    ASSERT_TRUE(controller->IsCelebritySpawned());
    EXPECT_FALSE(player.canMove);
    // This reference, and the components taken from it, belong to the current visit. Their last
    // use is the state check after the button press, before the wait for the celebrity to be gone.
    engine::GameObject& celebrity = *controller->celebrityCurrent;
    EXPECT_EQ(celebrity.name(), "Celebrity");
    const auto* id = celebrity.GetComponent<CelebrityID>();
    ASSERT_NE(id, nullptr);
    // Which celebrity comes is left open; it only has to be one with a page in the catalogue.
    EXPECT_GE(catalog->PageOf(id->data.get()), 0);
    auto* star = celebrity.GetComponent<CelebrityAI>();
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(
        game.engine.RunUntil([&] { return star->curCelebrityState == CelebrityState::Sits; }, 30 * 60));
    // The stocked table and the fans who come for the celebrity sign the first posters.
    ASSERT_TRUE(game.engine.RunUntil([&] { return work->curItemsCount >= 2; }, 60 * 60));
    // The player is released by something that runs after the count reaches two, so two frames
    // pass before the check.
    game.engine.RunFrames(2);
    EXPECT_TRUE(player.canMove);
    // Scans by hand because the photographer may not exist yet, and a lookup through Named would
    // end the process. A switched-off object of that name does not count either.
    EXPECT_TRUE(game.engine.RunUntil(
        [] {
            for (const auto& go : engine::Engine::Current().world().objects())
                if (go->name() == "Paparazzi" && go->activeInHierarchy()) return true;
            return false;
        },
        5 * 60));

    // The player keeps the table stocked; once it runs dry the results window offers to complete.
    ItemReceiver& table = *Named("CelebrityPosterTable").GetComponent<ItemReceiver>();
    // Lives outside the condition because the condition runs again and again. If the table had
    // room for 5 at the first call, 5 posters would go in and 7 would remain for later calls.
    // After the twelfth the test brings no more, which lets the table run dry.
    int delivered = 0;
    ASSERT_TRUE(game.engine.RunUntil(
        [&] {
            while (delivered < 12 && table.CanReceive()) {
                table.TryReceive(player.gameObject());
                ++delivered;
            }
            return Named("CelebrityResultsWindow").activeSelf();
        },
        180 * 60));
    // The window must not open while posters are still to come: all twelve went in first.
    EXPECT_EQ(delivered, 12);
    engine::GameObject& collect = Named("Collect");
    // The button shows later than its window, and its parents' state counts too.
    ASSERT_TRUE(game.engine.RunUntil([&] { return collect.activeInHierarchy(); }, 3 * 60));
    CashStack& pile = *Named("CashStack_Celebrity").GetComponent<CashStack>();
    // The pile may already hold cash, so the reward is measured as growth from here.
    const int before = pile.cashAmount;
    ASSERT_TRUE(collect.GetComponent<engine::Button>()->Press());
    // No frame runs between the press and this check: the celebrity turns to leave within the
    // press itself, while the cash takes further frames to reach the pile.
    EXPECT_EQ(star->curCelebrityState, CelebrityState::WalkToExit);
    ASSERT_TRUE(game.engine.RunUntil([&] { return pile.cashAmount > before; }, 3 * 60));
    EXPECT_TRUE(game.engine.RunUntil([&] { return !controller->IsCelebritySpawned(); }, 60 * 60))
        << "the celebrity leaves through its exit";
}

// The celebrity area opens the poster carrier's hire zone; the carrier keeps the signing table
// stocked from the poster stack, visit or not, and walks at its agent's own speed.
TEST(ShippedCelebrity, TheHiredPosterCarrierStocksTheSigningTable) {
    ShippedGame game("posterman");
    game.EnterFirstCinema();
    PlayerController::instance->transform().SetPosition(engine::Vector3(-1, 0, 3));
    engine::GameObject& hire = Named("Zone_HirePosterman");
    EXPECT_FALSE(hire.activeSelf()) << "nothing to stock before the area stands";
    Named("Zone_CelebrityArea").GetComponent<BuildingZone>()->Build(false);
    game.engine.RunFrames(60);
    ASSERT_TRUE(hire.activeSelf());
    // The carrier is already in the level, switched off; buying the hire zone switches it on.
    engine::GameObject& carrier = Named("Posterman");
    EXPECT_FALSE(carrier.activeSelf());
    hire.GetComponent<BuildingZone>()->Build(false);
    ASSERT_TRUE(game.engine.RunUntil([&] { return carrier.activeSelf(); }, 120));
    ItemReceiver& table = *Named("CelebrityPosterTable").GetComponent<ItemReceiver>();
    // Nothing in this test hands a poster over, unlike the visit test. A table that can receive no
    // more is taken as full, and the message tells how far it got.
    ASSERT_TRUE(game.engine.RunUntil([&] { return !table.CanReceive(); }, 120 * 60))
        << "on the table " << table.curAmount << " of " << table.maxAmount;
    EXPECT_GT(carrier.GetComponent<PostermanAI>()->agent->speed, 0.0f);
}

TEST(ShippedCelebrity, TheCatalogueWindowShowsTranslatedCardsOnTwoPages) {
    ShippedGame game;
    game.EnterFirstCinema();
    Named("Zone_CelebrityArea").GetComponent<BuildingZone>()->Build(false);
    game.engine.RunFrames(60);
    CelebrityCatalog& catalog = *CelebrityCatalog::instance;
    ASSERT_EQ(catalog.celebritiesPages.size(), 2u);
    ASSERT_TRUE(catalog.catalogBtn->GetComponent<engine::Button>()->Press());
    game.engine.RunFrames(2);
    EXPECT_TRUE(catalog.celebrityPanel->activeSelf());
    // Two pages of three cards make the total of six. Nothing counts as collected this soon after
    // the purchase.
    EXPECT_EQ(catalog.pageProgressText->text, "0/3");
    EXPECT_EQ(catalog.totalProgressText->text, "0/6");
    // A set drops repeats, so six entries mean six different names. Two cards with the same or an
    // empty label would leave five.
    std::set<std::string> names;
    int rare = 0;
    for (const auto& page : catalog.celebritiesPages)
        for (const auto& card : page.celebritiesUI) {
            ASSERT_TRUE(card);
            // Rare and common cards write their name into different labels, so the card's own data
            // decides which one to read.
            names.insert(card->GetData()->isRare() ? card->rareNameText->text : card->commonNameText->text);
            if (card->GetData()->isRare()) {
                ++rare;
                EXPECT_TRUE(card->openBtnCanvasGroup->activeSelf());
            }
        }
    EXPECT_EQ(rare, 2);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names.count("Mira Vance"), 1u);

    Named("Tab2").GetComponent<engine::Button>()->Press();
    // Pages count from zero, so the second tab gives 1. The page and its grids switch within the
    // press, with no frame between.
    EXPECT_EQ(catalog.curPage, 1);
    EXPECT_TRUE(catalog.celebritiesPages[1].grid->activeSelf());
    EXPECT_FALSE(catalog.celebritiesPages[0].grid->activeSelf());
    Named("Close").GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(catalog.celebrityPanel->activeSelf());
}

} // namespace

// The catalogue's two tutorial steps show their hints once per device.
TEST(ShippedCelebrity, TheCatalogueTutorialStepsShowTheirHintsOnce) {
    // This test stands outside the unnamed namespace but can still call Named, which is visible to
    // the rest of the same source file.
    ShippedGame game("catalogue-tutorial");
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(1.0f);
    TutorialManager* tutorial = TutorialManager::Instance.get();
    ASSERT_NE(tutorial, nullptr);
    const struct {
        const char* step;
        const char* hint;
        const char* text;
    } cases[] = {
        {"celeb_cat_tut", "CatalogHint", "A celebrity came by! Their card is in the catalogue on the left."},
        {"celeb_cat_tut_2", "CatalogHint2",
         "Every celebrity who visits opens a card. Finish a page for its reward."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        engine::GameObject& hint = Named(c.hint);
        EXPECT_FALSE(hint.activeSelf());
        // The hint is up as soon as the call returns; its text is read only after a short run.
        tutorial->TriggerStep(c.step);
        EXPECT_TRUE(hint.activeInHierarchy());
        const engine::Transform* label = hint.transform().Find("Text");
        ASSERT_NE(label, nullptr);
        game.engine.RunRealSeconds(0.1f);
        EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text, c.text);
        // The step's own name is the preference key. It is already 1 while the hint still shows,
        // so the step counts as done from its start, not from the hint's end.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.step), 1);
    }
    // The second round must begin with both hints gone, or the sweep below would find them still
    // up from their first showing.
    game.engine.RunRealSeconds(9.0f); // both hints have gone
    for (const auto& c : cases)
        tutorial->TriggerStep(c.step);
    // Looks at every object, so a second copy of a hint would be caught too, and a hint no longer
    // in the world is no failure.
    for (const auto& go : engine::Engine::Current().world().objects())
        EXPECT_FALSE(go->activeInHierarchy() && (go->name() == "CatalogHint" || go->name() == "CatalogHint2"))
            << "a done step shows nothing again";
}
