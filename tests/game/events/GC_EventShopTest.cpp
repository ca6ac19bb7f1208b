// The event side of the store: a collectibles-event product is not sold while its event is not
// running, a late delivery grants nothing and says so, and a pack of the running event grants
// its rewards; the premium key is the running event's.

#include "GC_Fixture.h"

#include "game/ui/ButtonVASK.h"
#include "game/ui/IAP_Activator.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace gctest;
using engine::KitCallKind;

namespace {

class EventShop : public PassTest {
protected:
    // The window spans all of January 2027 and the fixture's clock stands at 10 January, so the
    // date always fits. Whether the event runs depends only on whether the test names it in Enter.
    void LoadShopEvent() {
        Load(R"({"type": "GC_Data_Shop", "name": "AlienShop", "fields": {"_iapPurchaseData": [
            {"_idIAPPair": {"_idIAP": "mq_collectibles_event_offer_1"}, "_rewards": [
              {"currencyData": {"$asset": "Currency_item_alienattack"}, "count": 25},
              {"currencyData": {"$asset": "Currency_gems"}, "count": 40}]}]}})");
        LoadEvent("Alien", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]",
                  R"(, "_gcDataShop": {"$asset": "AlienShop"})");
    }
    // Each call makes a new object, so a test that delivers twice does so through two activators;
    // what it checks lies in the wallet and the log.
    IAP_Activator& Activator() { return engine::GameObject::Create("Iap").AddComponent<IAP_Activator>(); }
};

TEST_F(EventShop, NoPurchaseStartsAndNothingIsGrantedWhileNoEventRuns) {
    LoadShopEvent();
    Enter({}); // this cinema lists no event
    ButtonVASK& button = engine::GameObject::Create("Buy").AddComponent<ButtonVASK>();
    button.iapId = IdIAP::mq_collectibles_event_offer_1;
    engine::LogCapture log;
    button.OnClick();
    EXPECT_EQ(world.kit->CountOf(KitCallKind::Purchase), 0);
    EXPECT_TRUE(log.ContainsFragment(
        "mq_collectibles_event_offer_1: no collectibles event runs; no purchase started"));

    // A delivery goes straight to the activator without passing the button, so the refused click
    // above does not cover it. The gems are compared with a balance read beforehand, not with
    // zero.
    const int gems = Balance(CurrencyType::gems);
    Activator().GiveGCOfferReward(IdIAP::mq_collectibles_event_offer_1); // a late delivery
    EXPECT_TRUE(
        log.ContainsFragment("mq_collectibles_event_offer_1 arrived while no collectibles event runs"));
    EXPECT_EQ(Balance(CurrencyType::gems), gems);
    EXPECT_EQ(IAP_Activator::GC_PassPremium(), "");
}

TEST_F(EventShop, TheRunningEventsPackGrantsItsRewardsAndThePassKeyIsItsOwn) {
    LoadShopEvent();
    Enter({"Alien"});
    ASSERT_TRUE(Pass().IsGcEventReady());
    const int gems = Balance(CurrencyType::gems);
    Activator().GiveGCOfferReward(IdIAP::mq_collectibles_event_offer_1);
    EXPECT_EQ(Balance(CurrencyType::item_alienattack), 25);
    EXPECT_EQ(Balance(CurrencyType::gems), gems + 40);
    // The key is built from the eventName, AlienAttack, and not from the asset name, Alien.
    EXPECT_EQ(IAP_Activator::GC_PassPremium(), "GC_EVENT_AlienAttack_premium");

    ButtonVASK& button = engine::GameObject::Create("Buy").AddComponent<ButtonVASK>();
    button.iapId = IdIAP::mq_collectibles_event_offer_1;
    button.OnClick();
    // The count runs over the whole test, so 1 also shows that the delivery above granted its
    // rewards without starting a purchase.
    EXPECT_EQ(world.kit->CountOf(KitCallKind::Purchase), 1);

    engine::LogCapture log;
    // AlienShop lists offer_1 only, so this id finds no pack although the event runs.
    Activator().GiveGCOfferReward(IdIAP::mq_collectibles_event_offer_3);
    EXPECT_TRUE(
        log.ContainsFragment("mq_collectibles_event_offer_3 is not sold by the running collectibles event"));
}

} // namespace
