#pragma once
// The level's registry of currency records: lookup by type (universalCash resolved to the level
// cash), and saving, loading and resetting every balance in list order.

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class CurrencyDataManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<CurrencyDataManager> instance;

    // ---- level data ----
    std::vector<engine::Ref<CurrencyData>> currencyDatas; // save order and lookup order
    engine::Ref<engine::GameObject> gcBlockExchangeDummy; // event shop: exchange blocks' holder
    engine::Ref<engine::GameObject> gcBlockIAPDummy;      // event shop: purchase blocks' holder

    void Awake() override;

    // The first record of `type` (universalCash is first mapped to the level cash). None: the
    // line "<color=red>Invalid currency type: {type}</color>" (an ordinary log line) and null.
    CurrencyData* GetDataByType(CurrencyType type) const;
    const std::vector<engine::Ref<CurrencyData>>& GetAllCurrencyData() const { return currencyDatas; }

    // Each record's balance under its key, in list order. No flush.
    void SaveCurrency() const;
    void LoadCurrency() const;
    // Every record back to its start amount, written at once.
    void ResetCurrency() const;
    // The record found for each listed type, in list order (missing types log as GetDataByType).
    void ResetListCurrencies(const std::vector<CurrencyType>& types) const;

    // Destroys both event-shop holders with their blocks; they stay gone for the level.
    void ClearEventShop();
};
