/*
 * Moves a loose bill from the ground to the player, or back to its pool. A player's touch starts
 * FlyToPlayer, which credits the cash on arrival and ends in Reset; a VIP's touch calls Reset
 * directly. Update counts the lifetime and ends in ReturnToPool, even during a flight.
 */
#include "game/player/PickableCash.h"

#include "game/player/InteractablesPoolManager.h"
#include "game/state/EconomicManager.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace {

// Without a pool manager the bill is destroyed, so callers must not use it after this call.
void HandBack(engine::GameObject& bill) {
    if (InteractablesPoolManager* pools = InteractablesPoolManager::Instance.get())
        pools->ReturnObjectToPool(ItemType::PickableCash, &bill);
    else
        engine::Object::Destroy(&bill);
}

} // namespace

void PickableCash::Init() {
    cashType = EconomicManager::GetCashType();
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        // Undoes the kinematic state a flight leaves on a reused bill and clears its old speed.
        body->isKinematic = false;
        body->velocity = engine::Vector3::zero;
    }
}

void PickableCash::ReturnToPool() {
    // A bill that is already inactive is not handed back a second time.
    if (!gameObject().activeInHierarchy()) return;
    isFlyToPlayer = false;
    HandBack(gameObject());
}

void PickableCash::Reset() {
    isFlyToPlayer = false;
    timer = 0.0f;
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    HandBack(gameObject());
}

void PickableCash::Update() {
    timer += engine::Time::deltaTime;
    if (timer > returnToPoolAfter) {
        timer = 0.0f;
        ReturnToPool();
    }
}

void PickableCash::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        player = engine::Ref<engine::Transform>(other.transform());
        // A second touch in flight only renews the target; another coroutine could credit the same
        // bill twice.
        if (!isFlyToPlayer) StartCoroutine(FlyToPlayer());
    } else if (other.CompareTag("Vip")) {
        Reset();
    }
}

engine::Sequence PickableCash::FlyToPlayer() {
    isFlyToPlayer = true;
    // The flight moves the bill itself; gravity would pull it back down every step.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    while (true) {
        const engine::Transform* target = player.get();
        if (!target) break;
        engine::Transform& self = transform();
        if (engine::Vector3::Distance(self.position(), target->position()) <= 1.0f) {
            // Credited before Reset, which gives the bill away.
            EconomicManager::AddCurrency(cashType, cashAmount, false);
            Reset();
            co_return;
        }
        // The target is read anew each frame, so the bill follows a moving player.
        self.SetPosition(engine::Vector3::MoveTowards(self.position(), target->position(),
                                                      flySpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
    // The target is gone, so a later touch may start a new flight.
    isFlyToPlayer = false;
}

void PickableCash::OnEnable() {
    CinemaSketch::Join(*this);
}

void PickableCash::OnDisable() {
    CinemaSketch::Leave(*this);
}
