// The festival packs in the store: a pack starts no purchase while the festival is not started,
// a purchase that still arrives then grants nothing and names the product, and a started
// festival's pack grants its shop record.

#include "GC_Fixture.h"

#include "game/events/FilmFestivalManager.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/IAP_Activator.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

using namespace gctest;
using engine::KitCallKind;

namespace {

// The manager's start is another part's work; here only its started flag matters.
class StartedFestival : public FilmFestivalManager {
public:
    // Writes the inherited flag directly, so a test can choose the state without running the
    // manager's own start.
    void SetStarted(bool on) { _isEventStarted = on; }
};

// None means there is no manager at all, which is a different path from a manager that exists but
// has not started. Both have to refuse the sale.
enum class Festival { None, NotStarted, Started };

struct GuardCase {
    const char* name;
    Festival festival;
    IdIAP product;
    // Separate from lateLog because the two guards differ: the button looks at the started flag,
    // while the grant also needs a record in the shop.
    bool purchaseStarts;
    const char* lateLog; // fragment of the grant's error; null: granted
};

class FestivalPacks : public PassTest, public ::testing::WithParamInterface<GuardCase> {
protected:
    // The base setup runs first, and the assets are in place before the scene is entered.
    void SetUp() override {
        PassTest::SetUp();
        // Only the small pack has a record here, which leaves the ultimate pack as the unsold
        // product. The amounts 1200 and 15 are what the granted case adds to the balances.
        Load(R"({"type": "FilmFestivalShopData", "name": "FF_Shop", "fields": {"_iapPurchaseData": [
            {"_idIAPPair": {"_idIAP": "mq_festival_small_pack"}, "_rewards": [
              {"currencyData": {"$asset": "Currency_FilmFestivalCash"}, "count": 1200},
              {"currencyData": {"$asset": "Currency_gems"}, "count": 15}]}]}})");
        Load(R"({"type": "FilmFestivalData", "name": "FF_Data", "fields": {"_schedules": [{"schedule": )" +
             Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) +
             R"(}], "_filmFestivalShopData": {"$asset": "FF_Shop"}}})");
        Enter({}); // a cinema with the wallet and no collectibles event
    }
    // Passing false gives a manager that has its data but is not started, so a refusal can be put
    // down to the flag and not to missing data.
    StartedFestival* AddFestival(bool started) {
        StartedFestival& manager = engine::GameObject::Create("Festival").AddComponent<StartedFestival>();
        manager.filmFestivalData =
            engine::Ref<FilmFestivalData>(engine::AssetDatabase::Find<FilmFestivalData>("FF_Data"));
        manager.SetStarted(started);
        return &manager;
    }
};

TEST_P(FestivalPacks, SoldAndGrantedOnlyWhileTheFestivalIsStarted) {
    const GuardCase& c = GetParam();
    if (c.festival != Festival::None) {
        StartedFestival* manager = AddFestival(c.festival == Festival::Started);
        // The button and the activator are never handed the manager, so the shared instance has to
        // be the one just created.
        ASSERT_EQ(FilmFestivalManager::instance.get(), manager);
    }
    ButtonVASK& button = engine::GameObject::Create("Buy").AddComponent<ButtonVASK>();
    button.iapId = c.product;
    const std::string product = button.itemId();
    engine::LogCapture log;
    button.OnClick();
    EXPECT_EQ(world.kit->CountOf(KitCallKind::Purchase), c.purchaseStarts ? 1 : 0);
    // Compared both ways: a refused click has to log this message, and an accepted one must not.
    EXPECT_EQ(log.ContainsFragment(product + ": the film festival is not running; no purchase started"),
              !c.purchaseStarts);

    // Read after the click, so the differences below come from the grant alone.
    const int cash = Balance(CurrencyType::FilmFestivalCash);
    const int gems = Balance(CurrencyType::gems);
    // The grant is called directly, whether or not the click started a purchase. That stands for a
    // purchase that arrives after the festival has stopped.
    engine::GameObject::Create("Iap").AddComponent<IAP_Activator>().GiveFilmFestivalReward(c.product);
    if (c.lateLog) {
        EXPECT_TRUE(log.ContainsFragment("IAP_Activator: " + product + c.lateLog + "; nothing granted"));
        // Both balances are compared, so a partial grant of only one currency would fail as well.
        EXPECT_EQ(Balance(CurrencyType::FilmFestivalCash), cash);
        EXPECT_EQ(Balance(CurrencyType::gems), gems);
    } else {
        EXPECT_EQ(Balance(CurrencyType::FilmFestivalCash), cash + 1200);
        EXPECT_EQ(Balance(CurrencyType::gems), gems + 15);
    }
}

// The last case passes the button and fails at the grant: the festival is started, so a purchase
// begins, but the shop has no record for the product and nothing is paid out.
INSTANTIATE_TEST_SUITE_P(
    FilmFestival, FestivalPacks,
    ::testing::Values(GuardCase{"NoFestival", Festival::None, IdIAP::mq_festival_small_pack, false,
                                " arrived while the film festival is not running"},
                      GuardCase{"NotStarted", Festival::NotStarted, IdIAP::mq_festival_small_pack, false,
                                " arrived while the film festival is not running"},
                      GuardCase{"Started", Festival::Started, IdIAP::mq_festival_small_pack, true, nullptr},
                      GuardCase{"StartedButNotInItsShop", Festival::Started, IdIAP::mq_festival_ultimate_pack,
                                true, " is not sold by the film festival's shop"}),
    [](const auto& info) { return std::string(info.param.name); });

// This test runs without a parameter on the parameterised fixture, so it must not call GetParam.
TEST_F(FestivalPacks, ALiveFestivalHandsItsDataToTheButtonsInit) {
    AddFestival(true);
    ButtonVASK& button = engine::GameObject::Create("Buy").AddComponent<ButtonVASK>();
    button.iapId = IdIAP::mq_festival_small_pack;
    FilmFestivalData* seen = nullptr;
    // The listener has to be added before Init, which is the call that raises the event.
    button.OnDataReadyFilmFestival.AddListener([&seen](FilmFestivalData* data) { seen = data; });
    engine::LogCapture log;
    button.Init();
    // The listener receives the loaded asset itself, the same pointer the database returns.
    EXPECT_EQ(seen, engine::AssetDatabase::Find<FilmFestivalData>("FF_Data"));
    EXPECT_TRUE(log.ContainsFragment("[ButtonVask] FF_Data - iapId mq_festival_small_pack"));
}

} // namespace
