#pragma once
// The level's registry of currency records: lookup by type (universalCash resolved to the level
// cash), saving, loading and resetting every balance in list order, and the factory of the
// balance counters and the event shop's blocks made from its templates.

#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class BlockExchangeUI;
class BlockFilmFestivalIAPUI;
class BlockIAPUI;
class CurrencyUI;
class FilmFestivalData;

namespace engine {
class RectTransform;
}

class CurrencyDataManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<CurrencyDataManager> instance;

    // ---- level data ----
    std::vector<engine::Ref<CurrencyData>> currencyDatas; // save order and lookup order
    engine::Ref<engine::GameObject> gcBlockExchangeDummy; // event shop: exchange blocks' holder
    engine::Ref<engine::GameObject> gcBlockIAPDummy;      // event shop: purchase blocks' holder
    engine::Ref<engine::Transform> currencyUIParent;      // where balance counters are made
    // Templates: the plain and the event balance counter, the event exchange and purchase blocks,
    // the small and the large festival purchase block.
    engine::Ref<engine::GameObject> currencyUIPrefab;
    engine::Ref<engine::GameObject> gcCurrencyUIPrefab;
    engine::Ref<engine::GameObject> blockExchangePrefab;
    engine::Ref<engine::GameObject> blockIAPPrefab;
    engine::Ref<engine::GameObject> blockFilmFestivalIAPPrefab;
    engine::Ref<engine::GameObject> blockFilmFestivalIAPBigPrefab;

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

    // Widget factory: each copies its template under its parent, initialises the copy and returns
    // it. A missing template, parent or template component is an error line and null; a holder
    // destroyed by ClearEventShop counts as missing.
    // A balance counter (plain or event template) under currencyUIParent, bound by CurrencyUI::Init.
    CurrencyUI* CreateNewCurrencyUI(CurrencyData* data);
    CurrencyUI* CreateNewGCCurrencyUI(CurrencyData* data);
    // An exchange block under gcBlockExchangeDummy, through BlockExchangeUI::Init with the same
    // arguments.
    BlockExchangeUI* CreateNewShopUI(CurrencyData* data, engine::RectTransform* projectilesTarget,
                                     const std::vector<ExchangePair>& exchangePairs, int blockNameId);
    // An event purchase block under gcBlockIAPDummy, through BlockIAPUI::Init.
    BlockIAPUI* CreateNewIapUI(GC_Data* data, engine::RectTransform* projectilesTarget, int currencyAmount,
                               int blockNameId);
    // The small festival block under gcBlockExchangeDummy, the large one under gcBlockIAPDummy,
    // each through BlockFilmFestivalIAPUI::Init.
    BlockFilmFestivalIAPUI* CreateNewFilmFestivalIapUI(FilmFestivalData* data);
    BlockFilmFestivalIAPUI* CreateNewFilmFestivalIapUIBig(FilmFestivalData* data);

    // Destroys both event-shop holders with their blocks; they stay gone for the level.
    void ClearEventShop();

private:
    // A copy of `prefab` under `parent` and its component T; null with an error line naming
    // `what` when the template, the parent or the component is missing.
    template <class T>
    T* Create(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent,
              const char* what) const;
};
