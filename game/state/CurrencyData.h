#pragma once
// One currency's configuration record and its balance. Every value but `amount` is set in the
// editor; the same assets serve every level. Balance changes go through the wallet
// (EconomicManager) or the record's own setters, and each one raises OnCurrencyChanged.
//
// A `universalCash` record stands for the active level's cash currency: its getters answer for
// that currency's record, its own balance is never credited or debited.

#include "game/state/CurrencyType.h"
#include "platform/core/Event.h"
#include "platform/level/Asset.h"
#include "platform/math/Color.h"
#include "platform/present/Material.h"

#include <cstdint>
#include <string>
#include <vector>

class CurrencyData : public engine::Asset {
public:
    // ---- level data ----
    bool IsCashCurrency = false; // the cinemas' cash currencies
    int32_t localizeDescriptionID = 0;
    CurrencyType type = CurrencyType::None;
    ::CurrencyCategory _currencyCategory = ::CurrencyCategory::None;
    std::string savePref; // preference key of the balance; no level suffix
    int32_t startAmount = 0;
    std::string projectileIcon;     // sprite of flying copies
    std::vector<std::string> Icons; // sprites by icon id
    engine::Color plusColor = engine::Color::white;
    engine::Ref<engine::Material> cashMaterial;
    engine::Color cashColor = engine::Color::white;

    // ---- state ----
    int32_t amount = 0;
    engine::Event<> OnCurrencyChanged;

    ::CurrencyCategory CurrencyCategory() const { return _currencyCategory; }
    void SetCurrencyCategory(::CurrencyCategory category) { _currencyCategory = category; }
    const std::string& GetPref() const { return savePref; }
    // savePref := the given asset name in lower case.
    void SetSavePref(const std::string& lowerCaseAssetName);

    bool IsUniversalCash() const { return type == CurrencyType::universalCash; }
    // The record of the active level's cash currency; null without a registry or record.
    CurrencyData* GetCashData() const;

    // Getters with the universal resolution: a universalCash record answers for the level cash.
    int32_t GetAmount() const;
    bool IsEnough(int32_t value) const;
    // The sprite at position `id` of Icons; empty text with an error line when there is none.
    std::string GetIcon(int id) const;
    engine::Color GetColor() const;
    engine::Color GetPlusColor() const;
    engine::Material* GetMaterial() const;
    const std::string& ProjectileIcon() const;

    // Credits the record itself. A value of 0 or less is ignored. The balance stops at INT32_MAX
    // (with a warning line). Returns what was credited; OnCurrencyChanged only when that is not 0.
    int32_t AddAmount(int32_t value);
    // Debits the record itself when the balance covers `value`; false and no change otherwise.
    // A negative value is refused with an error line (it would credit).
    bool TryTakeAmount(int32_t value);
    void SetAmount(int32_t value);

    // Balance from the store under savePref; the start amount when absent (gems: always 1).
    // A value stored as another kind than a whole number counts as absent (warning line).
    void Load();
    // Back to the start amount (gems: 1), written under savePref at once (no flush).
    void ResetAmount();
    void HandleGemsCountBasedOnPlatform();

    void OnLoaded() override;

private:
    // This record, or the level cash record for a universalCash one.
    const CurrencyData& Resolved() const;
};
