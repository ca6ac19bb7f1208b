// The hired staff of the first cinema on the shipped data: their zones read, and once hired they
// keep the venue running while the player stands aside.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/BuildingZone.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/IAPStaffUpgrades.h"
#include "game/venue/Projector.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using shippedtest::ShippedGame;

namespace {

// Finds inactive objects too, which the tests need for staff not yet hired. If a name occurs
// twice, the first in the world's list wins. A reference cannot be null, so a missing name is
// reported and then stops the whole test program.
engine::GameObject& Named(const std::string& name) {
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == name) return *go;
    }
    ADD_FAILURE() << "no object " << name;
    std::abort();
}

struct Hire {
    const char* zone;
    const char* label;
};
// Both the label test and the hiring test walk this table, so a new row is checked for its texts
// and is also hired. The lists of staff objects further down are separate and need their own
// entry.
constexpr Hire kHires[] = {
    {"Zone_HireProjectionist", "Hire a projectionist"},
    {"Zone_HireGlassesKeeper", "Hire a glasses keeper"},
    {"Zone_HirePopcornCourier", "Hire a popcorn courier"},
    {"Zone_HireCashier", "Hire a cashier"},
    {"Zone_HireCleaner", "Hire a cleaner"},
    {"Zone_HireCashCollector", "Hire a cash collector"},
    {"Zone_HireBarCashier", "Hire a bar cashier"},
};

TEST(ShippedStaff, HireZonesShowTheirTranslatedNameAndPrice) {
    ShippedGame game;
    game.EnterFirstCinema();
    for (const Hire& hire : kHires) {
        BuildingZone* zone = Named(hire.zone).GetComponent<BuildingZone>();
        ASSERT_NE(zone, nullptr) << hire.zone;
        ASSERT_FALSE(zone->names.empty());
        EXPECT_EQ(zone->names[0]->text, hire.label) << hire.zone;
        // The price has to appear as bare digits: a total of 1500 must read "1500", without a
        // separator or currency sign.
        EXPECT_EQ(zone->priceUI->text, std::to_string(zone->totalPrice)) << hire.zone;
    }
}

TEST(ShippedStaff, HiredStaffKeepTheVenueRunningWhileThePlayerStandsAside) {
    ShippedGame game;
    game.EnterFirstCinema();
    // The bar is built before the hires, because the popcorn courier and the bar cashier have
    // their work there.
    Named("Zone_PopcornBar").GetComponent<BuildingZone>()->Build(false);
    for (const Hire& hire : kHires)
        Named(hire.zone).GetComponent<BuildingZone>()->Build(false);
    game.engine.RunFrames(60); // a built zone raises its notice a moment later
    for (const char* staff : {"Projectionist", "GlassesKeeper", "PopcornCourier", "Cashier", "Cleaner",
                              "CashCollector", "BarCashier"})
        EXPECT_TRUE(Named(staff).activeInHierarchy()) << staff;
    // Done before the long run, so that what happens in it is the work of the staff and not of a
    // player standing at a desk.
    PlayerController::instance->transform().SetPosition(engine::Vector3(-12, 0, -8));
    // A glasses screen: its shows need glasses too, which only the glasses keeper brings.
    Named("CinemaHall_1_Projector").GetComponent<Projector>()->_OnScreenUpgrade(1);
    ItemReceiver& glasses = *Named("CinemaHall_1_Glasses").GetComponent<ItemReceiver>();
    // Looked at after the screen upgrade and before the long run, so an inactive glasses desk
    // fails here instead of as an empty stock much later.
    ASSERT_TRUE(glasses.gameObject().activeInHierarchy());

    CinemaHallController& hall = *Named("CinemaHall_1").GetComponent<CinemaHallController>();
    int shows = 0;
    // Counts from this point on, so a show that began during the setup is not included.
    hall.OnStartSession.AddListener([&shows] { ++shows; });
    ItemReceiver& bar = *Named("PopcornBar").GetComponent<ItemReceiver>();
    ItemGiver& bin = *Named("CinemaHall_1_Trashbin").GetComponent<ItemGiver>();
    std::vector<CashStack*> stacks = engine::FindObjectsOfType<CashStack>();
    // Read after all building is done, so only what comes in or goes out during the run can move
    // the balance.
    const int32_t cashBefore = EconomicManager::cashAmount();

    // 9000 frames, or 150 seconds at 60 frames a second, have to be enough for every job checked
    // below to be done at least once.
    game.engine.RunFrames(60 * 150);
    // Two shows are asked for because a single one might need only what the projector held to
    // begin with.
    EXPECT_GE(shows, 2) << "the projectionist keeps the projector loaded";
    EXPECT_GT(bar.itemAmount, 0) << "the courier stocks the popcorn bar";
    EXPECT_GT(bin.itemAmount, 0) << "the cleaner empties the hall's bin";
    EXPECT_GT(EconomicManager::cashAmount(), cashBefore)
        << "the cashier serves and the collector brings the cash in";
    EXPECT_GT(glasses.itemAmount, 0) << "the glasses keeper supplies the glasses screen";
    for (const char* staff : {"Projectionist", "GlassesKeeper", "PopcornCourier", "Cleaner", "CashCollector"})
        EXPECT_TRUE(Named(staff).activeInHierarchy()) << staff << " is still at work";
}

TEST(ShippedStaff, TheStoreSellsFasterStaffOnce) {
    ShippedGame game;
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(1.5f); // the loading screen
    game.OpenShop();
    // The click below goes to a screen position, so the staff packs at the end of the shop have to
    // be scrolled into view first.
    game.ScrollShopToEnd();
    EXPECT_EQ(Named("StaffSpeedPackTitle").GetComponent<engine::Text>()->text, "Staff walk faster");
    EXPECT_EQ(Named("StaffCapacityPackTitle").GetComponent<engine::Text>()->text, "Staff carry more");
    StaffAI& projectionist = *Named("Projectionist").GetComponent<StaffAI>();
    // Kept so that the test checks the raise and not a fixed speed: 3.0 would have to become 4.3.
    // The projectionist has not been hired in this game.
    const float before = projectionist.walkSpeed;
    auto* rect = dynamic_cast<engine::RectTransform*>(&Named("StaffSpeedPackBuy").transform());
    ASSERT_NE(rect, nullptr);
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    game.engine.RunRealSeconds(1.5f);
    EXPECT_FLOAT_EQ(projectionist.walkSpeed, before + 1.3f) << "the staff not hired yet get it too";
    // activeSelf reads the pack's own switch and ignores its parents, so a shop that merely closed
    // would not satisfy this check.
    EXPECT_FALSE(Named("StaffSpeedPack").activeSelf()) << "bought once, the offer goes";
}

} // namespace
