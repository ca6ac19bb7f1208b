/*
 * Holds one currency's balance and answers for its amount and looks. The getters go through
 * Resolved(), so a universalCash record reads from the level's cash record, while adding, taking,
 * setting, loading and resetting act on this record's own amount. Each balance change raises
 * OnCurrencyChanged after the new amount is in place, so listeners read the new value. Only
 * ResetAmount writes to the store here; other changes stay in memory until the balance is saved.
 */
#include "game/state/CurrencyData.h"

#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomyTypes.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cctype>
#include <limits>

using engine::Debug;
using engine::PlayerPrefs;

void CurrencyData::SetSavePref(const std::string& lowerCaseAssetName) {
    savePref = lowerCaseAssetName;
    // tolower is undefined for negative values, which a plain char holding a non-ASCII byte can
    // be, hence the unsigned cast.
    for (char& c : savePref)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

CurrencyData* CurrencyData::GetCashData() const {
    CurrencyDataManager* manager = CurrencyDataManager::instance.get();
    return manager ? manager->GetDataByType(CurrencyType::universalCash) : nullptr;
}

const CurrencyData& CurrencyData::Resolved() const {
    if (!IsUniversalCash()) return *this;
    // A level whose cash is universalCash itself would never resolve: answer for this record.
    const CurrencyData* cash = GetCashData();
    // A missing registry or cash record also ends here, so the getters never meet a null and fall
    // back to this record's own fields.
    return cash && !cash->IsUniversalCash() ? *cash : *this;
}

int32_t CurrencyData::GetAmount() const {
    return Resolved().amount;
}

bool CurrencyData::IsEnough(int32_t value) const {
    return GetAmount() >= value;
}

std::string CurrencyData::GetIcon(int id) const {
    const CurrencyData& data = Resolved();
    if (id < 0 || id >= static_cast<int>(data.Icons.size())) {
        Debug::LogError(CurrencyTypeName(data.type) + " does not have icon with id:" + std::to_string(id));
        return {};
    }
    return data.Icons[static_cast<size_t>(id)];
}

engine::Color CurrencyData::GetColor() const {
    return Resolved().cashColor;
}

engine::Color CurrencyData::GetPlusColor() const {
    return Resolved().plusColor;
}

engine::Material* CurrencyData::GetMaterial() const {
    return Resolved().cashMaterial.get();
}

const std::string& CurrencyData::ProjectileIcon() const {
    return Resolved().projectileIcon;
}

int32_t CurrencyData::AddAmount(int32_t value) {
    if (value <= 0) return 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Summed in 64 bits because the 32-bit sum could overflow. With amount 2147483600 and value
    // 100, only 47 fit: credited becomes 47 and the warning reports 53.
    const int64_t wanted = int64_t(amount) + value;
    int32_t credited = value;
    if (wanted > kMax) {
        credited = static_cast<int32_t>(kMax - amount);
        Debug::LogWarning("Balance of " + CurrencyTypeName(type) + " capped at " + std::to_string(kMax) +
                          ": " + std::to_string(value - credited) + " not credited");
    }
    if (credited == 0) return 0;
    amount += credited;
    OnCurrencyChanged.Invoke();
    return credited;
}

bool CurrencyData::TryTakeAmount(int32_t value) {
    if (value < 0) {
        Debug::LogError("Refused to take a negative amount (" + std::to_string(value) + ") of " +
                        CurrencyTypeName(type));
        return false;
    }
    // Taking the exact balance is allowed and leaves 0.
    if (int64_t(amount) - value < 0) return false;
    amount -= value;
    OnCurrencyChanged.Invoke();
    return true;
}

void CurrencyData::SetAmount(int32_t value) {
    amount = value;
    OnCurrencyChanged.Invoke();
}

void CurrencyData::Load() {
    const bool stored = PlayerPrefs::HasKey(savePref);
    // The kind is checked first so that a value stored as text or a fraction is never read as a
    // balance.
    if (stored && PlayerPrefs::KindOf(savePref) == engine::PrefKind::Int) {
        amount = PlayerPrefs::GetInt(savePref, startAmount);
    } else {
        if (stored) {
            Debug::LogWarning("Stored balance '" + savePref + "' of " + CurrencyTypeName(type) +
                              " is not a whole number; the start amount is used");
        }
        // This overwrites the record's own startAmount, so a gems value set in the editor has no
        // effect from here on.
        if (type == CurrencyType::gems) startAmount = 1;
        amount = startAmount;
    }
    OnCurrencyChanged.Invoke();
}

void CurrencyData::ResetAmount() {
    if (type == CurrencyType::gems) startAmount = 1;
    amount = startAmount;
    PlayerPrefs::SetInt(savePref, amount);
    OnCurrencyChanged.Invoke();
}

void CurrencyData::HandleGemsCountBasedOnPlatform() {
    if (type == CurrencyType::gems) startAmount = 1;
}

void CurrencyData::OnLoaded() {
    if (savePref.empty())
        Debug::LogWarning("CurrencyData '" + name() + "' has no savePref: its balance shares the empty key");
}
