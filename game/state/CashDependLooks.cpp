/*
 * Dresses objects in the look of the level's cash. On Start the components ask EconomicManager for
 * the cash type, and those that need a colour, material or icon fetch the matching record through
 * Record and write one property of their target. Three of them look that target up in Awake, so
 * Awake has to run before Start. A null record or target ends the work quietly, except that a
 * missing mesh renderer or particle system is logged. CurrencyDependObject needs no record: it
 * compares types only.
 */
#include "game/state/CashDependLooks.h"

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace {
// The record of `type` (universalCash: the level cash's); null without a currency manager.
CurrencyData* Record(CurrencyType type) {
    const CurrencyDataManager* manager = CurrencyDataManager::instance.get();
    return manager ? manager->GetDataByType(type) : nullptr;
}
} // namespace

void CashDependColor::Awake() {
    image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
}

void CashDependColor::Start() {
    SetByType(EconomicManager::GetCashType());
}

void CashDependColor::SetByType(CurrencyType type) {
    if (!CurrencyDataManager::instance) return;
    const CurrencyData* data = Record(type);
    engine::Image* target = image.get();
    // The colour is assigned once here, so a later change in the record shows only after another
    // SetByType.
    if (data && target) target->color = data->GetColor();
}

void CashDependMaterial::Awake() {
    meshRenderer = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
}

void CashDependMaterial::Start() {
    engine::MeshRenderer* renderer = meshRenderer.get();
    // Tested before the manager, so a badly set up object is reported even in a level that has no
    // currency manager.
    if (!renderer) {
        engine::Debug::LogError("No Mesh Renderer found in " + gameObject().name());
        return;
    }
    if (!CurrencyDataManager::instance) return;
    const CurrencyData* data = Record(EconomicManager::GetCashType());
    if (data && data->cashMaterial) renderer->SetMaterial(data->cashMaterial.get());
}

void CashDependObject::Start() {
    SetByType(EconomicManager::GetCashType());
}

void CashDependObject::SetByType(CurrencyType type) {
    if (!CurrencyDataManager::instance) return;
    const CurrencyData* data = Record(type);
    engine::Image* target = image.get();
    if (data && target) target->sprite = data->GetIcon(cashIconId);
}

void CashDependObject::ShowFlyingProjectiles() {
    if (UniversalProjectile* emitter = universalProjectile.get()) emitter->_ShowProjectiles();
}

void CashDependVFX::Awake() {
    particleSystem = engine::Ref<engine::ParticleSystem>(gameObject().GetComponent<engine::ParticleSystem>());
}

void CashDependVFX::Start() {
    engine::ParticleSystem* system = particleSystem.get();
    if (!system) {
        engine::Debug::LogError("No Particle System found in " + gameObject().name());
        return;
    }
    if (!CurrencyDataManager::instance) return;
    const CurrencyData* data = Record(EconomicManager::GetCashType());
    if (!data) return;
    const std::string icon = data->GetIcon(kIconId);
    // An empty list gets the icon as its first entry, because front() on an empty vector is
    // undefined. In a filled list only entry 0 is replaced and the rest keep their sprites.
    if (system->textureSheetSprites.empty()) {
        system->textureSheetSprites.push_back(icon);
    } else {
        system->textureSheetSprites.front() = icon;
    }
}

void CurrencyDependObject::Start() {
    // With the flag off the sets stay as authored until something calls SetByType.
    if (InitOnStart) SetByType(EconomicManager::GetCashType());
}

void CurrencyDependObject::SetByType(CurrencyType type) {
    for (const Variations& variation : currencyVariations) {
        for (const engine::Ref<engine::GameObject>& ref : variation.objects) {
            // A type that no variation lists hides every listed object: with sets for greenCash
            // and gems, passing coupons switches both off.
            if (engine::GameObject* object = ref.get()) object->SetActive(variation.type == type);
        }
    }
}
