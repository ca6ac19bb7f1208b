#include "game/state/CurrencyDataManager.h"

#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

void CurrencyDataManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

CurrencyData* CurrencyDataManager::GetDataByType(CurrencyType type) const {
    if (type == CurrencyType::universalCash) type = EconomicManager::GetCashType();
    for (const auto& data : currencyDatas) {
        if (data && data->type == type) return data.get();
    }
    engine::Debug::Log("<color=red>Invalid currency type: " + CurrencyTypeName(type) + "</color>");
    return nullptr;
}

void CurrencyDataManager::SaveCurrency() const {
    for (const auto& data : currencyDatas) {
        if (data) engine::PlayerPrefs::SetInt(data->savePref, data->amount);
    }
}

void CurrencyDataManager::LoadCurrency() const {
    for (const auto& data : currencyDatas) {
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
        if (CurrencyData* data = GetDataByType(type)) data->ResetAmount();
    }
}

void CurrencyDataManager::ClearEventShop() {
    if (gcBlockExchangeDummy) engine::Object::Destroy(gcBlockExchangeDummy.get());
    if (gcBlockIAPDummy) engine::Object::Destroy(gcBlockIAPDummy.get());
    gcBlockExchangeDummy = {};
    gcBlockIAPDummy = {};
}
