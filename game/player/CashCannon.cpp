/*
 * Throws a random number of pooled bills into the air, one after another. StartShoot launches the
 * Shoot coroutine unless shootStarted is set; Shoot picks the count and paces the shots, and Shot
 * takes a bill, places it one unit above the cannon and pushes it.
 */
#include "game/player/CashCannon.h"

#include "game/player/InteractablesPoolManager.h"
#include "game/player/PickableCash.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"

#include <cmath>

void CashCannon::StartShoot() {
    if (shootStarted) return;
    StartCoroutine(Shoot());
}

engine::Sequence CashCannon::Shoot() {
    shootStarted = true;
    co_await engine::Seconds(startShootDelay);
    const int fewest = static_cast<int>(std::trunc(shootAmount.x));
    const int most = static_cast<int>(std::trunc(shootAmount.y));
    // The upper bound is raised by one because the integer range leaves out its end: amounts 3.7
    // and 6.2 are cut to 3 and 6, giving 3 to 6 bills.
    const int count = engine::Random::Range(fewest, most + 1);
    for (int i = 0; i < count; ++i) {
        Shot();
        co_await engine::Seconds(kDelayBetweenShots);
    }
}

void CashCannon::Shot() {
    InteractablesPoolManager* pools = InteractablesPoolManager::Instance.get();
    engine::GameObject* bill = pools ? pools->GetObjectFromPool(ItemType::PickableCash) : nullptr;
    // Without a bill the shot is skipped but still counts.
    if (!bill) return;
    bill->SetActive(true); // a fresh copy of a template kept switched off in the level
    ResetTransform(*bill);
    PickableCash* cash = bill->GetComponent<PickableCash>();
    if (cash) cash->Init();
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float z = engine::Random::Range(-0.5f, 0.5f);
    // Each sideways part is at most half the upward one: with shotPower 4, up to 2 against 4.
    if (auto* body = bill->GetComponent<engine::Rigidbody>())
        body->AddForce({x * shotPower, shotPower, z * shotPower}, engine::ForceMode::Impulse);
}

void CashCannon::ResetTransform(engine::GameObject& item) const {
    item.transform().SetPosition(transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    item.transform().SetLocalRotation(engine::Quaternion::identity);
}
