// Interstitial requests: the fixed placements, the blocking rules (entitlement, a celebrity in the
// venue, the developer switch), the kit's readiness and the pause around a shown advert.

#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/GamePauseManager.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"
#include "tests/game/state/GameFixture.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::KitCallKind;

// Sends interstitial requests to a manager in a small world and reads the outcome from the
// scripted kit's call log, the captured log lines and the pause state. SetUp creates the pause
// manager and the advert manager, runs one frame so that they start, and clears the kit's log so
// that a test sees its own calls. After an advert the world must be stepped before the kit hands
// control back and the pause ends. The blocking rules use a separate test that builds a fresh
// world for each rule.
class Interstitials : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::Reset();
        pause = &engine::GameObject::Create("Pause").AddComponent<GamePauseManager>();
        manager = &engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
        manager->logs = true;
        world.engine.Step(1 / 60.f);
        world.kit->ClearCalls();
    }
    // The device state and the time scale are global, so a test that ends while paused would stop
    // the game time of the next one.
    void TearDown() override {
        engine::Device::Reset();
        engine::Time::timeScale = 1.0f;
    }

    // The recorded call name is the placement, listed in the order of the requests.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& call : world.kit->CallsOf(KitCallKind::ShowInterstitial))
            out.push_back(call.name);
        return out;
    }

    gametest::GameWorld world;
    GamePauseManager* pause = nullptr;
    InterstitialAdvManager* manager = nullptr;
};

// The name is what the manager prints in its log for the type, and the placement is the name the
// kit receives.
struct PlacementCase {
    InterstitialType type;
    const char* name;
    const char* placement;
};

TEST_F(Interstitials, EachMomentAsksAtItsFixedPlacement) {
    const PlacementCase cases[] = {
        {InterstitialType::ItemPick, "ItemPick", "Inter_OnItemPick"},
        {InterstitialType::ItemDrop, "ItemDrop", "Inter_OnItemDrop"},
        {InterstitialType::UpgradeRoom, "UpgradeRoom", "Inter_UpgradeRoom"},
        {InterstitialType::NewRoom, "NewRoom", "Inter_UnlockNewRoom"},
        {InterstitialType::Map, "Map", "Inter_CloseMap"},
        {InterstitialType::Idle, "Idle", "Inter_PlayerBeingIdle"},
        {InterstitialType::FinishBuildingOffer, "FinishBuildingOffer", ""},
        {InterstitialType::None, "None", ""},
        {static_cast<InterstitialType>(42), "42", ""},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One case's call must not be counted in the next, since the list is compared as a whole.
        world.kit->ClearCalls();
        engine::LogCapture logs;
        InterstitialAdvManager::TryShow(c.type);
        EXPECT_TRUE(logs.Contains(std::string("SHOW INTER:") + c.name));
        EXPECT_EQ(Shown(), std::vector<std::string>{c.placement});
        EXPECT_EQ(manager->interstitialTypeCur, c.type);
        EXPECT_TRUE(pause->isPaused);
        // The advert paused the game. These frames let the kit's continue arrive, so the next case
        // starts unpaused.
        for (int f = 0; f < 3; ++f)
            world.engine.Step(1 / 60.f); // the kit hands the player back
        EXPECT_FALSE(pause->isPaused);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

enum class Block { NoAdsStatus, StoredNoAds, Celebrity, DeveloperSwitch };

TEST(InterstitialBlocks, BlockedRequestsOnlyLog) {
    for (const Block block :
         {Block::NoAdsStatus, Block::StoredNoAds, Block::Celebrity, Block::DeveloperSwitch}) {
        SCOPED_TRACE(static_cast<int>(block));
        // A new world for each rule keeps one rule's objects and settings from blocking the
        // request in the next.
        gametest::GameWorld fresh;
        engine::Device::Reset();
        auto& pauseHere = engine::GameObject::Create("Pause").AddComponent<GamePauseManager>();
        auto& here = engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
        here.logs = true;
        fresh.engine.Step(1 / 60.f); // the manager has read the stored entitlement
        switch (block) {
        case Block::NoAdsStatus:
            here.NoAdsStatus = true;
            break;
        case Block::StoredNoAds:
            // The stored value changes after the manager's first read, so blocking here depends on
            // the manager looking at it again.
            engine::PlayerPrefs::SetInt("NOADS_purchased", 1);
            break;
        case Block::Celebrity: {
            auto& arrivals = engine::GameObject::Create("Arrivals").AddComponent<CelebrityAIController>();
            arrivals.celebrityCurrent = &engine::GameObject::Create("Celebrity");
            break;
        }
        case Block::DeveloperSwitch:
            engine::GameObject::Create("Debug").AddComponent<DebugManager>().RemoveInterAndBannerAds = true;
            break;
        }
        // Gives the components created in the switch a frame to start before the request.
        fresh.engine.Step(1 / 60.f);
        engine::LogCapture logs;
        // Two different moments show that the block does not depend on the type asked for. Each is
        // logged with its own name.
        here.TryShowInterstitial(InterstitialType::ItemPick);
        here.TryShowInterstitial(InterstitialType::NewRoom);
        EXPECT_TRUE(logs.Contains("Block ads because celebrity active,cutscene or NoAds:ItemPick"));
        EXPECT_TRUE(logs.Contains("Block ads because celebrity active,cutscene or NoAds:NewRoom"));
        EXPECT_EQ(fresh.kit->CountOf(KitCallKind::ShowInterstitial), 0);
        EXPECT_FALSE(pauseHere.isPaused);
    }
}

TEST_F(Interstitials, NotReadyShowsNothingAndQuietWithoutLogs) {
    // Readiness is checked before the kit is asked to show, so a kit that is not ready leaves no
    // show call and no pause.
    world.kit->SetInterstitialReady(false);
    {
        engine::LogCapture logs;
        manager->TryShowInterstitial(InterstitialType::ItemDrop);
        EXPECT_TRUE(logs.Contains("Interstitial not ready - blocked by VASK"));
    }
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(pause->isPaused);

    // The entitlement makes this a blocked request, which would log two lines; with the switch off
    // neither may appear.
    manager->logs = false;
    manager->NoAdsStatus = true;
    engine::LogCapture quiet;
    manager->TryShowInterstitial(InterstitialType::ItemDrop);
    EXPECT_FALSE(quiet.ContainsFragment("INTER"));
    EXPECT_FALSE(quiet.ContainsFragment("Block ads"));
}

TEST_F(Interstitials, WithoutNetworkTheAdvertIsAskedForWithoutPause) {
    // Without a network the request still reaches the kit, but the game keeps running at normal
    // speed. The pause therefore depends on the network, not on the request having been sent.
    engine::Device::internetReachability = engine::NetworkReachability::NotReachable;
    manager->TryShowInterstitial(InterstitialType::Idle);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Inter_PlayerBeingIdle"});
    EXPECT_FALSE(pause->isPaused);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

} // namespace
