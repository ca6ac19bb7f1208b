// Celebrity arrivals on a small venue with a fixed frame time: the countdown and its widget, the
// long wait after a visit, a hidden-objects search holding arrivals back, a notification's
// celebrity, summons, failed placements, and the weighted draw with a seeded generator.

#include "VenueFixture.h"

#include "game/events/HiddenObjectsController.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityTimer.h"
#include "game/venue/PaparazziAIController.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace venue_test {
namespace {

// Frames in one second of game time at kFrame, used to turn waits into frame counts: 90 seconds
// are 5400 frames.
constexpr int kPerSecond = 60;

// A venue with one catalogue page, a start point, a seat, a pool and a timer. Tests change these
// parts first, then call Begin, and then let frames pass or call the controller and the pool
// directly.
class CelebrityArrival : public VenueFixture {
protected:
    CelebrityArrival() {
        // This field is static and outlives a test, so it is cleared here and again in the
        // destructor. A celebrity left over from one test would otherwise come first in the next
        // one.
        CelebrityAIController::notificationCelebrityData = {};
        engine::Random::Seed(42);
        character = &GameObject::Create("CelebTemplate");
        character->AddComponent<CelebrityAI>();
        // The template only serves to be copied; switched off, it does not act as a character of
        // its own.
        character->SetActive(false);

        GameObject& catalogObject = GameObject::Create("Catalog");
        catalog = &catalogObject.AddComponent<CelebrityCatalog>();
        catalog->celebrityArrivedIcon = engine::Ref<GameObject>(GameObject::Create("ArrivedIcon"));
        catalog->celebrityArrivedIcon->SetActive(false);
        // AddCelebrity puts cards on page 0, so the page has to exist before the loop below.
        catalog->celebritiesPages.resize(1);
        // The order fixes the indexes other tests use in assets: 0 is Ann, 1 is Bob and 2 is Cat,
        // the rare one.
        for (const char* name : {"Ann", "Bob", "Cat"})
            AddCelebrity(name, std::string(name) == "Cat");

        GameObject& start = GameObject::Create("Start");
        GameObject& seat = GameObject::Create("Seat");
        seat.transform().SetPosition(Vector3(4, 0, 4));
        GameObject& arrivals = GameObject::Create("Arrivals");
        controller = &arrivals.AddComponent<CelebrityAIController>();
        controller->celebrityStartPosition = &start.transform();
        controller->celebritySitsPosition = &seat.transform();
        controller->purchased = true;

        pool = &GameObject::Create("CelebrityPool").AddComponent<CelebrityPoolManager>();
        // With no chance for rare stars the draw picks between Ann and Bob; Cat can only come as
        // the notification's celebrity.
        pool->rareStarSpawnChance = 0.0f;

        GameObject& timerObject = GameObject::Create("Timer");
        timer = &timerObject.AddComponent<CelebrityTimer>();
        timer->timerUI = engine::Ref<GameObject>(GameObject::Create("TimerUI"));
        timer->interactAdvCelebrity = engine::Ref<GameObject>(GameObject::Create("Summon"));
        GameObject& label = GameObject::Create("TimerLabel");
        timer->timerText = engine::Ref<engine::Text>(&label.AddComponent<engine::Text>());
        stops = 0;
        pool->OnCelebrityStop.AddListener([this] { ++stops; });
    }
    ~CelebrityArrival() override { CelebrityAIController::notificationCelebrityData = {}; }

    // Adds a card to the first page and returns it for further changes. The reference stays good
    // as more cards are added, because the vector moves the owning pointers and not the cards.
    CelebrityData& AddCelebrity(const std::string& name, bool rare, bool withTemplate = true) {
        auto data = std::make_unique<CelebrityData>();
        data->name = name;
        data->id = name;
        data->celebrityRarity = rare ? CelebrityRarity::rare : CelebrityRarity::common;
        if (withTemplate) data->celebrityPrefab = engine::Ref<GameObject>(*character);
        // The page takes the plain pointer before ownership moves to assets on the next line.
        // Clearing a page later therefore removes the card from the catalogue without destroying
        // it.
        catalog->celebritiesPages[0].celebrities.emplace_back(data.get());
        assets.push_back(std::move(data));
        return *assets.back();
    }

    // The first frame wakes everything; then the list the save cycle's notice would hand over.
    void Begin() {
        // Tests that replace the cards do so before Begin, so that the list the pool takes in the
        // next call already holds the new ones.
        Step();
        pool->OnLoadFinished();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    // Frames until a celebrity is present, at most `limit`; -1 when none came.
    int FramesUntilArrival(int limit) {
        // Counting starts at 1, so a celebrity that comes in the very next frame gives 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (controller->celebrityCurrent) return i;
        }
        return -1;
    }
    // Finds the card behind the present character through its CelebrityID. Gives null both when
    // nobody is present and when the character has no such component, so callers that dereference
    // it need an arrival first.
    const CelebrityData* CurrentData() const {
        if (!controller->celebrityCurrent) return nullptr;
        const auto* id = controller->celebrityCurrent->GetComponent<CelebrityID>();
        return id ? id->data.get() : nullptr;
    }

    std::vector<std::unique_ptr<CelebrityData>> assets;
    GameObject* character = nullptr;
    CelebrityCatalog* catalog = nullptr;
    CelebrityAIController* controller = nullptr;
    CelebrityPoolManager* pool = nullptr;
    CelebrityTimer* timer = nullptr;
    // Number of leave notices from the pool, counted by the listener added in the constructor.
    int stops = 0;
};

TEST_F(CelebrityArrival, TheFirstWaitShowsItsLabelThenACelebrityWalksToTheSeat) {
    Begin();
    EXPECT_EQ(timer->timerText->text, "01:30");
    EXPECT_TRUE(timer->timerUI->activeSelf());
    EXPECT_TRUE(timer->interactAdvCelebrity->activeSelf());
    // The limit is one second longer than the expected 90, so a late arrival shows up as a wrong
    // count and a missing one as -1.
    const int frames = FramesUntilArrival(91 * kPerSecond);
    EXPECT_NEAR(frames, 90 * kPerSecond, 2);
    GameObject* celebrity = controller->celebrityCurrent.get();
    ASSERT_NE(celebrity, nullptr);
    EXPECT_EQ(celebrity->name(), "Celebrity");
    EXPECT_TRUE(celebrity->activeSelf());
    auto* ai = celebrity->GetComponent<CelebrityAI>();
    EXPECT_EQ(ai->curCelebrityState, CelebrityState::WalkToRoom);
    EXPECT_NEAR(ai->destinationCurrent.x, 4.0f, 1e-4f);
    EXPECT_EQ(ai->WaitPose, "Sit");
    EXPECT_EQ(ai->WorkPose, "Sign");
    EXPECT_FALSE(timer->timerUI->activeSelf());
    EXPECT_TRUE(catalog->celebrityArrivedIcon->activeSelf());
    // The wait for the next celebrity is already chosen at the arrival, so the value is the full
    // 900 seconds and not what was left of the first wait.
    EXPECT_FLOAT_EQ(controller->currentWaitingTime, 900.0f);
    EXPECT_EQ(CurrentData()->isRare(), false); // rare draws are off
}

TEST_F(CelebrityArrival, TheNextCelebrityComesOneLongWaitAfterTheLastOneLeft) {
    Begin();
    ASSERT_GT(FramesUntilArrival(91 * kPerSecond), 0);
    const CelebrityData* first = CurrentData();
    // 200 seconds is longer than the first wait and would be visible in the value checked next if
    // the countdown were running.
    Step(200 * kPerSecond); // the countdown stands still while someone is present
    EXPECT_FLOAT_EQ(controller->currentWaitingTime, 900.0f);
    // The visit ends through the pool, which finds the character by its card. That one call raises
    // the leave notice and also clears the controller's current celebrity.
    EXPECT_TRUE(pool->ReturnObjectToPool(first));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(controller->celebrityCurrent);
    const int frames = FramesUntilArrival(901 * kPerSecond);
    // The allowance is half a second in a wait of fifteen minutes.
    EXPECT_NEAR(frames, 900 * kPerSecond, 30); // float frame times drift a little over 54000 frames
}

TEST_F(CelebrityArrival, ASearchHoldsTheArrivalAndTheWidgetBackUntilItEnds) {
    auto& hunt = GameObject::Create("Hunt").AddComponent<HiddenObjectsController>();
    hunt.isSearching = true;
    Begin();
    // The 90-second wait runs out 30 seconds before this limit, so only the search can be holding
    // the celebrity back.
    EXPECT_EQ(FramesUntilArrival(120 * kPerSecond), -1);
    EXPECT_FALSE(timer->timerUI->activeSelf());
    EXPECT_LT(controller->currentWaitingTime, 0.0f); // it kept counting
    hunt.isSearching = false;
    // The wait is already below zero, so the first frame after the search brings the celebrity. A
    // fresh wait started at the end of the search would give -1 here.
    EXPECT_EQ(FramesUntilArrival(2), 1);
}

TEST_F(CelebrityArrival, ANotificationCelebrityComesAfterTheShortWaitAheadOfTheDraw) {
    CelebrityData& cat = *assets[2];
    // Has to be set before Begin, which takes the celebrity over and empties the static field, as
    // the check after it shows.
    CelebrityAIController::notificationCelebrityData = engine::Ref<CelebrityData>(&cat);
    Begin();
    EXPECT_FALSE(CelebrityAIController::notificationCelebrityData);
    const int frames = FramesUntilArrival(11 * kPerSecond);
    EXPECT_NEAR(frames, 10 * kPerSecond, 2);
    EXPECT_EQ(CurrentData(), &cat); // a rare one, though rare draws are off
    // The short wait took the first wait's place, so the first wait follows it.
    EXPECT_FLOAT_EQ(controller->currentWaitingTime, 90.0f);
}

TEST_F(CelebrityArrival, ASummonBringsACelebrityOnlyWhenNoneIsPresent) {
    auto& paparazzi = GameObject::Create("Paparazzi").AddComponent<PaparazziAIController>();
    std::vector<bool> forced;
    controller->OnForceCelebrityStart.AddListener([&](bool f) { forced.push_back(f); });
    Begin();
    // Ten seconds into the first wait, 80 are still left, so the arrival that follows comes from
    // the summon and not from the countdown.
    Step(10 * kPerSecond);
    controller->CheckToCreateNewCelebrity(true);
    ASSERT_TRUE(controller->celebrityCurrent);
    // A summoned visit sets the next wait just as an ordinary arrival does; the rest of the first
    // wait is dropped.
    EXPECT_FLOAT_EQ(controller->currentWaitingTime, 900.0f);
    EXPECT_EQ(paparazzi.paparazzi.size(), 3u); // one group of the default three
    GameObject* present = controller->celebrityCurrent.get();
    // With someone present the call must change nothing: the same character stays, no second
    // notice is raised and no second group of paparazzi comes.
    controller->CheckToCreateNewCelebrity(true);
    EXPECT_EQ(controller->celebrityCurrent.get(), present);
    // The braces make a list with the single element true: one notice, marked as forced.
    EXPECT_EQ(forced, std::vector<bool>{true});
    EXPECT_EQ(paparazzi.paparazzi.size(), 3u); // one group of the default three
}

TEST_F(CelebrityArrival, AFailedPlacementIsNoArrivalAndTheCountdownGoesOn) {
    controller->celebrityStartPosition->SetPosition(Vector3(200, 0, 200)); // far off the mesh
    Begin();
    // Capturing starts before the frames run, since the placement error is logged in the middle of
    // them.
    engine::LogCapture logs;
    EXPECT_EQ(FramesUntilArrival(91 * kPerSecond), -1);
    EXPECT_TRUE(logs.ContainsFragment("[NPCPoolManager] Failed to place agent near"));
    EXPECT_FALSE(controller->celebrityCurrent);
    // The failed attempt happened at 90 seconds and took the 900-second wait. A smaller value
    // shows that the countdown goes on, as it would not with a celebrity present.
    EXPECT_LT(controller->currentWaitingTime, 900.0f); // the long wait runs down
    EXPECT_TRUE(timer->timerUI->activeSelf());
    // The character made for the draw is off, and reused once the start point is fixed.
    controller->celebrityStartPosition->SetPosition(Vector3(0, 0, 0));
    // The summon avoids waiting out the long countdown before the next attempt.
    controller->CheckToCreateNewCelebrity(true);
    EXPECT_TRUE(controller->celebrityCurrent);
}

TEST_F(CelebrityArrival, AnEntryWithoutATemplateIsNoArrival) {
    // Only the pages are emptied. Nobody then becomes the one card on offer, so the draw cannot
    // pick a celebrity that has a template.
    for (auto& page : catalog->celebritiesPages)
        page.celebrities.clear();
    AddCelebrity("Nobody", false, false);
    Begin();
    engine::LogCapture logs;
    controller->CheckToCreateNewCelebrity(true);
    EXPECT_FALSE(controller->celebrityCurrent);
    EXPECT_TRUE(logs.ContainsFragment("Nobody has no character template"));
    EXPECT_FLOAT_EQ(controller->currentWaitingTime, 900.0f); // the wait chosen at the arrival stands
    Step();
    EXPECT_TRUE(timer->timerUI->activeSelf());
}

TEST_F(CelebrityArrival, OneCharacterServesEveryVisitOfTheSameCelebrity) {
    Begin();
    CelebrityData& ann = *assets[0];
    // Spawning straight from the pool leaves the controller out, so the character keeps the card's
    // name instead of the name Celebrity seen after an arrival.
    GameObject* a = pool->SpawnCelebrity(ann, Vector3(0, 0, 0), engine::Quaternion::identity);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Ann");
    EXPECT_EQ(a->GetComponent<CelebrityID>()->data.get(), &ann);
    EXPECT_EQ(&a->transform().parent()->gameObject(), pool->poolParent.get());
    EXPECT_TRUE(pool->ReturnObjectToPool(&ann));
    EXPECT_FALSE(a->activeSelf());
    // The second visit gets the very same object back at another position, which is why the pool
    // still counts one entry afterwards.
    EXPECT_EQ(pool->SpawnCelebrity(ann, Vector3(1, 0, 1), engine::Quaternion::identity), a);
    EXPECT_EQ(pool->pool.size(), 1u);
    // Bob has a card but no character in the pool, so there is nothing to take back and the answer
    // is false.
    EXPECT_FALSE(pool->ReturnObjectToPool(assets[1].get())); // never handed out
}

// ---- the draw ----

TEST(CelebrityDraw, TheClosedChanceFallsWithOpenCards) {
    // The values fit 0.25 + 0.75 * exp(-open / 4). For 4 open cards that is 0.25 + 0.75 * 0.368 =
    // 0.526. The chance thus starts at certainty and flattens out above a quarter.
    const std::pair<int, float> cases[] = {{0, 1.0f},   {1, 0.834f}, {2, 0.705f},
                                           {4, 0.526f}, {8, 0.352f}, {16, 0.264f}};
    for (const auto& [open, chance] : cases)
        EXPECT_NEAR(CelebrityPoolManager::GetDynamicLockedChance(open), chance, 5e-4f) << open << " open";
}

TEST(CelebrityDraw, PickFromFallsBackToTheOtherListAndThenToNobody) {
    CelebrityData a, b;
    CelebrityPoolManager::Rng rng(7);
    struct Case {
        const char* name;
        std::vector<CelebrityData*> open, locked;
        float chance;
        CelebrityData* expected;
    };
    // A chance of 1 always wants a closed card and 0 always an open one, so these results do not
    // depend on the generator. In the last case both lists are empty, and the chance does not
    // matter.
    const Case cases[] = {
        {"ClosedWantedNoneLeft", {&a}, {}, 1.0f, &a}, {"OpenWantedNoneLeft", {}, {&b}, 0.0f, &b},
        {"ClosedWanted", {&a}, {&b}, 1.0f, &b},       {"OpenWanted", {&a}, {&b}, 0.0f, &a},
        {"BothEmpty", {}, {}, 0.5f, nullptr},
    };
    // Each case is copied, so PickFrom works on lists of its own and the table stays as written.
    for (Case c : cases)
        EXPECT_EQ(CelebrityPoolManager::PickFrom(c.open, c.locked, c.chance, rng), c.expected) << c.name;
}

class CelebrityDrawOver : public CelebrityArrival {};

TEST_F(CelebrityDrawOver, ARareDrawWithoutRareCardsYieldsNobody) {
    for (auto& page : catalog->celebritiesPages)
        page.celebrities.clear();
    AddCelebrity("Common", false);
    Begin();
    // Every draw now asks for a rare card while the catalogue holds a common one only. The draw
    // does not fall back to the other rarity, and the controller must cope with the null it gets.
    pool->rareStarSpawnChance = 1.0f;
    EXPECT_EQ(pool->GetCelebritiesToSpawn(pool->allCelebritiesData), nullptr);
    controller->CheckToCreateNewCelebrity(false);
    EXPECT_FALSE(controller->celebrityCurrent);
}

TEST_F(CelebrityDrawOver, ClosedCardsComeAsOftenAsTheChanceSays) {
    for (auto& page : catalog->celebritiesPages)
        page.celebrities.clear();
    // Cards 0 to 3 are open and 4 to 7 closed, so both lists have something to give and the share
    // of closed cards depends on the chance alone.
    for (int i = 0; i < 8; ++i)
        AddCelebrity("C" + std::to_string(i), false).isOpen = i < 4;
    Begin();
    const int draws = 4000;
    int closed = 0;
    for (int i = 0; i < draws; ++i) {
        const CelebrityData* d = pool->GetCelebritiesToSpawn(pool->allCelebritiesData);
        ASSERT_NE(d, nullptr);
        if (!d->isOpen) ++closed;
    }
    // For 4 open cards the chance is about 0.526. Over 4000 draws the share typically strays by
    // about 0.008, so 0.03 leaves ample room while a plain wrong chance would still show.
    EXPECT_NEAR(static_cast<double>(closed) / draws, CelebrityPoolManager::GetDynamicLockedChance(4), 0.03);

    // With every card closed a common draw always takes a closed one.
    for (auto& d : assets)
        d->isOpen = false;
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(pool->GetCelebritiesToSpawn(pool->allCelebritiesData)->isOpen);
}

TEST_F(CelebrityDrawOver, TheSameSeedDrawsTheSameCelebrities) {
    Begin();
    // Seeds anew on each call, so both runs start from the same generator state whatever was drawn
    // before. Cards are compared by address, so equal lists mean the same cards in the same order.
    auto run = [&] {
        engine::Random::Seed(99);
        std::vector<const CelebrityData*> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(pool->GetCelebritiesToSpawn(pool->allCelebritiesData));
        return out;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace venue_test
