/*
 * Gathers the boosters of one object and the child zones at start, then answers a zone's exit
 * callback by offering that zone to the boosters. A zone looks for its manager on its direct
 * parent in Awake and hands over its own transform when the player leaves.
 */
#include "game/player/BoosterTriggerManager.h"

#include "game/player/Booster.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void BoosterTriggerManager::Start() {
    boosters.clear();
    triggers.clear();
    // Without an owner the booster list stays empty and later offers do nothing; the zones are
    // gathered all the same.
    if (engine::GameObject* owner = ObjectWithBoosters.get()) {
        boostersOwner_ = ObjectWithBoosters;
        for (const auto& component : owner->components()) {
            if (auto* booster = dynamic_cast<IBooster*>(component.get())) boosters.push_back(booster);
        }
    }
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        triggers.emplace_back(self.GetChild(i));
}

void BoosterTriggerManager::PlayerEnterTrigger(engine::Transform& trigger) {
    if (!boostersOwner_) return;
    for (IBooster* booster : boosters) {
        if (trigger.childCount() > 0) continue;
        booster->ShowBoosterInZone(trigger);
    }
}

void BoosterAppearTrigger::Awake() {
    engine::Transform* parent = transform().parent();
    BoosterTriggerManager* manager =
        parent ? parent->gameObject().GetComponent<BoosterTriggerManager>() : nullptr;
    if (!manager) {
        engine::Debug::LogError("Booster Trigger Manager is null, it should be parent of Booster Trigger");
        return;
    }
    triggerManager = engine::Ref<BoosterTriggerManager>(*manager);
}

void BoosterAppearTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (BoosterTriggerManager* manager = triggerManager.get()) manager->PlayerEnterTrigger(transform());
}
