#include "tests/game/player/BoosterFixture.h"

#include "game/player/CashCannon.h"
#include "game/player/InteractablesPoolManager.h"
#include "game/player/PickableCash.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"

#include <set>

using boostertest::BoosterWorld;

namespace {

// A pool with the bill template, a floor to land on and a VIP visitor carrying a cannon.
constexpr const char* kBills = R"(,
  {"id": "bill", "name": "Bill", "active": false, "components": [
     {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [0.3, 0.05, 0.3]}},
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.3}},
     {"type": "PickableCash", "fields": {"cashAmount": 25}}]},
  {"id": "pools", "name": "Pools", "components": [{"type": "InteractablesPoolManager", "fields": {
     "pickableCashPrefabs": [{"$ref": "bill"}]}}]},
  {"id": "ground", "name": "Ground", "components": [{"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [40, 0.1, 40]}}]},
  {"id": "vip", "name": "Vip", "tag": "Vip", "transform": {"position": [0, 0, -8]}, "components": [
     {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
     {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5]}}]},
  {"id": "cannon", "name": "Cannon", "parent": "vip", "transform": {"position": [0, 1.2, 0]}, "components": [
     {"type": "CashCannon", "fields": {"startShootDelay": 0.5, "shootAmount": [2, 4]}}]})";

std::vector<PickableCash*> Active() {
    std::vector<PickableCash*> out;
    for (PickableCash* bill : engine::FindObjectsOfType<PickableCash>(false))
        out.push_back(bill);
    return out;
}

// The world entered with the player standing away from where the bills land.
class LooseCash : public ::testing::Test {
protected:
    LooseCash() : w(kBills) {
        w.Enter();
        BoosterWorld::Object("Player").transform().SetPosition({8, 0, 8});
    }

    CashCannon& Cannon() { return w.Get<CashCannon>("Cannon"); }

    // One bill shot and still in the air; null (with a test failure) when the cannon shot none or many.
    PickableCash* ShootOne() {
        CashCannon& cannon = Cannon();
        cannon.shootAmount = {1.0f, 1.0f};
        cannon.shootStarted = false;
        cannon.StartShoot();
        w.Seconds(0.6f);
        const std::vector<PickableCash*> active = Active();
        EXPECT_EQ(active.size(), 1u);
        return active.size() == 1 ? active.front() : nullptr;
    }

    BoosterWorld w;
};

} // namespace

TEST_F(LooseCash, BurstSizesOverTheRangeAndNoneForZero) {
    engine::Random::Seed(7);
    CashCannon& cannon = Cannon();
    std::set<size_t> sizes;
    for (int burst = 0; burst < 30; ++burst) {
        for (PickableCash* bill : Active())
            bill->ReturnToPool();
        cannon.shootStarted = false;
        cannon.StartShoot();
        cannon.StartShoot(); // a second call while started does nothing
        w.Seconds(0.5f + 0.45f);
        sizes.insert(Active().size());
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3, 4}));

    for (PickableCash* bill : Active())
        bill->ReturnToPool();
    cannon.shootAmount = {0.0f, 0.0f};
    cannon.shootStarted = false;
    cannon.StartShoot();
    w.Seconds(2.0f);
    EXPECT_TRUE(Active().empty());
}

TEST_F(LooseCash, ABillShotUpLandsAndIsTakenOnceInThatCinemasCash) {
    PickableCash* shot = ShootOne();
    ASSERT_NE(shot, nullptr);
    PickableCash& bill = *shot;
    EXPECT_EQ(bill.cashType, CurrencyType::greenCash) << "Level_1's cash";
    EXPECT_GT(bill.transform().position().y, 2.2f) << "kicked up from one unit above the cannon";
    w.Seconds(3.0f);
    EXPECT_NEAR(bill.transform().position().y, 0.025f, 0.05f) << "lies on the ground";

    // The player steps onto it: touched, it pays at once (already within one unit).
    const engine::Vector3 at = bill.transform().position();
    engine::Transform& player = w.Object("Player").transform();
    const int before = EconomicManager::GetCashAmount();
    player.SetPosition(at + engine::Vector3(0, 0, 0.2f));
    w.Frames(3); // a physics step
    EXPECT_EQ(EconomicManager::GetCashAmount() - before, 25);
    EXPECT_FALSE(bill.gameObject().activeSelf());

    // A standing player 5 units away (the touch handed over directly): the bill flies at 6 units
    // per second and pays once it is within one unit; a second touch meanwhile changes nothing.
    PickableCash* secondShot = ShootOne();
    ASSERT_NE(secondShot, nullptr);
    PickableCash& second = *secondShot;
    player.SetPosition(second.transform().position() + engine::Vector3(0, 0, 5.0f));
    const int middle = EconomicManager::GetCashAmount();
    second.OnTriggerEnter(w.Get<engine::BoxCollider>("Player"));
    ASSERT_TRUE(second.isFlyToPlayer);
    int frames = 0;
    while (second.gameObject().activeSelf() && frames < 300) {
        w.Frames(1);
        if (frames == 10) second.OnTriggerEnter(w.Get<engine::BoxCollider>("Player"));
        ++frames;
    }
    EXPECT_EQ(EconomicManager::GetCashAmount() - middle, 25);
    EXPECT_NEAR(frames / 60.0f, 4.0f / 6.0f, 0.05f);
    w.Seconds(2.0f);
    EXPECT_EQ(EconomicManager::GetCashAmount() - middle, 25) << "credited once";
}

TEST_F(LooseCash, AnUntakenBillGoesBackAfter60SecondsEvenMidFlightWithoutCredit) {
    PickableCash* shot = ShootOne();
    ASSERT_NE(shot, nullptr);
    PickableCash& bill = *shot;
    w.Seconds(58.0f);
    // A slow flight towards a player far away, still running at 60 s.
    bill.flySpeed = 0.1f;
    bill.player = engine::Ref<engine::Transform>(w.Object("Player").transform());
    bill.OnTriggerEnter(w.Get<engine::BoxCollider>("Player"));
    ASSERT_TRUE(bill.isFlyToPlayer);
    const int before = EconomicManager::GetCashAmount();
    w.Seconds(1.5f);
    EXPECT_TRUE(bill.gameObject().activeSelf());
    w.Seconds(1.0f);
    EXPECT_FALSE(bill.gameObject().activeSelf());
    EXPECT_FALSE(bill.isFlyToPlayer);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before);
}

TEST_F(LooseCash, AVipTouchSendsABillBackAtOnceAndThePoolReusesIt) {
    PickableCash* first = ShootOne();
    ASSERT_NE(first, nullptr);
    first->OnTriggerEnter(w.Get<engine::BoxCollider>("Vip"));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->timer, 0.0f);

    const size_t objects = engine::FindObjectsOfType<PickableCash>(true).size();
    for (int burst = 0; burst < 5; ++burst) {
        ShootOne();
        for (PickableCash* bill : Active())
            bill->Reset();
    }
    EXPECT_EQ(engine::FindObjectsOfType<PickableCash>(true).size(), objects) << "no new bills";
    first->ReturnToPool(); // inactive: nothing
    EXPECT_FALSE(first->gameObject().activeSelf());
}
