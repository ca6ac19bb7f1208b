/*
 * Finds currency records by type, runs saving, loading and resetting over the whole list, and
 * builds the balance counters and event-shop blocks. Lookups and bulk operations skip empty list
 * entries. The widget methods share one path: Create checks the template and parent, copies,
 * activates and fetches the component, then the caller runs Init on the result. ClearEventShop
 * ends block creation, since both holders are gone afterwards.
 */
#include "game/state/CurrencyDataManager.h"

#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "game/ui/BlockExchangeUI.h"
#include "game/ui/BlockIAPUI.h"
#include "game/ui/CurrencyUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"

void CurrencyDataManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

CurrencyData* CurrencyDataManager::GetDataByType(CurrencyType type) const {
    // Mapped before the search, so the loop compares against the real cash type and a failed
    // lookup logs that type, not universalCash.
    if (type == CurrencyType::universalCash) type = EconomicManager::GetCashType();
    for (const auto& data : currencyDatas) {
        // With two records of one type the earlier one in the list wins.
        if (data && data->type == type) return data.get();
    }
    engine::Debug::Log("<color=red>Invalid currency type: " + CurrencyTypeName(type) + "</color>");
    return nullptr;
}

void CurrencyDataManager::SaveCurrency() const {
    for (const auto& data : currencyDatas) {
        // Stored as a whole number, the only kind CurrencyData::Load accepts back. Records that
        // share a savePref overwrite each other, and the last in the list remains.
        if (data) engine::PlayerPrefs::SetInt(data->savePref, data->amount);
    }
}

void CurrencyDataManager::LoadCurrency() const {
    for (const auto& data : currencyDatas) {
        // Each Load raises its record's event at once, so a listener may run while later records
        // still hold their old balances.
        if (data) data->Load();
    }
}

void CurrencyDataManager::ResetCurrency() const {
    for (const auto& data : currencyDatas) {
        if (data) data->ResetAmount();
    }
}

void CurrencyDataManager::ResetListCurrencies(const std::vector<CurrencyType>& types) const {
    for (CurrencyType type : types) {
        // universalCash in the list resets the level's cash record. A type listed twice is reset
        // twice, with the same resulting balance.
        if (CurrencyData* data = GetDataByType(type)) data->ResetAmount();
    }
}

// Both checks come before the copy is made, so a missing template or parent leaves nothing behind
// in the level.
template <class T>
T* CurrencyDataManager::Create(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent,
                               const char* what) const {
    const std::string where = "CurrencyDataManager '" + gameObject().name() + "': ";
    if (!prefab) {
        engine::Debug::LogError(where + "no template for " + what);
        return nullptr;
    }
    if (!parent) {
        engine::Debug::LogError(where + "no parent for " + what);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, parent);
    if (!copy) return nullptr;
    // The copy is switched on before the caller's Init, so a template kept inactive still yields a
    // visible widget.
    copy->SetActive(true);
    T* widget = copy->GetComponent<T>();
    if (!widget) {
        engine::Debug::LogError(where + "the template of " + what + " '" + prefab->name() +
                                "' lacks its component");
        // The useless copy is removed, and the null widget below tells the caller to skip Init.
        engine::Object::Destroy(copy);
    }
    return widget;
}

namespace {
// Turns an unset or cleared holder into a null parent, which Create reports, instead of
// dereferencing it.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& holder) {
    return holder ? &holder->transform() : nullptr;
}
} // namespace

CurrencyUI* CurrencyDataManager::CreateNewCurrencyUI(CurrencyData* data) {
    CurrencyUI* counter = Create<CurrencyUI>(currencyUIPrefab, currencyUIParent.get(), "a balance counter");
    if (counter) counter->Init(data);
    return counter;
}

CurrencyUI* CurrencyDataManager::CreateNewGCCurrencyUI(CurrencyData* data) {
    CurrencyUI* counter =
        Create<CurrencyUI>(gcCurrencyUIPrefab, currencyUIParent.get(), "an event balance counter");
    if (counter) counter->Init(data);
    return counter;
}

BlockExchangeUI* CurrencyDataManager::CreateNewShopUI(CurrencyData* data,
                                                      engine::RectTransform* projectilesTarget,
                                                      const std::vector<ExchangePair>& exchangePairs,
                                                      int blockNameId) {
    BlockExchangeUI* block =
        Create<BlockExchangeUI>(blockExchangePrefab, TransformOf(gcBlockExchangeDummy), "an exchange block");
    if (block) block->Init(data, projectilesTarget, exchangePairs, blockNameId);
    return block;
}

BlockIAPUI* CurrencyDataManager::CreateNewIapUI(GC_Data* data, engine::RectTransform* projectilesTarget,
                                                int currencyAmount, int blockNameId) {
    BlockIAPUI* block =
        Create<BlockIAPUI>(blockIAPPrefab, TransformOf(gcBlockIAPDummy), "an event purchase block");
    if (block) block->Init(data, projectilesTarget, currencyAmount, blockNameId);
    return block;
}

// The small and large festival blocks use the same component and Init; they differ only in
// template and in holder.
BlockFilmFestivalIAPUI* CurrencyDataManager::CreateNewFilmFestivalIapUI(FilmFestivalData* data) {
    BlockFilmFestivalIAPUI* block = Create<BlockFilmFestivalIAPUI>(
        blockFilmFestivalIAPPrefab, TransformOf(gcBlockExchangeDummy), "a festival block");
    if (block) block->Init(data);
    return block;
}

BlockFilmFestivalIAPUI* CurrencyDataManager::CreateNewFilmFestivalIapUIBig(FilmFestivalData* data) {
    BlockFilmFestivalIAPUI* block = Create<BlockFilmFestivalIAPUI>(
        blockFilmFestivalIAPBigPrefab, TransformOf(gcBlockIAPDummy), "a large festival block");
    if (block) block->Init(data);
    return block;
}

void CurrencyDataManager::ClearEventShop() {
    if (gcBlockExchangeDummy) engine::Object::Destroy(gcBlockExchangeDummy.get());
    if (gcBlockIAPDummy) engine::Object::Destroy(gcBlockIAPDummy.get());
    // With the references emptied, later block requests log a missing parent and return null, and
    // a second call here does nothing.
    gcBlockExchangeDummy = {};
    gcBlockIAPDummy = {};
}
