#pragma once
// The event shop of one collectibles event (gem exchanges and purchase packs) and its tutorial
// pages.

#include "game/events/GC_Data_Pass.h"
#include "game/ui/IdIAP.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

// One exchange of the event shop: gems paid for event items received.
struct ExchangePair {
    int32_t sourceCount = 0; // price in gems
    int32_t targetCount = 0; // event items received
};

struct IdIAPPair {
    IdIAP _idIAP = IdIAP::None;         // the product sold
    IdIAP _idIAPOriginal = IdIAP::None; // its full-price product (shown only)
};

struct IAPPurchaseData {
    IdIAPPair _idIAPPair;
    std::vector<GC_Reward> _rewards; // what the pack grants

    std::vector<GC_Reward>& Rewards() { return _rewards; }
    // One of the four season-pass products (25 to 28).
    bool IsSeasonPassPack() const;
    // One of the two "plus" season-pass products (27, 28).
    bool IsSeasonPassPackPlus() const;
};

struct GC_Data_Shop : engine::Asset {
    std::vector<ExchangePair> _exchangePairs;
    int32_t _shopExchangeExchangeTitleLocalId = 0;
    int32_t _shopIAPTitleLocalId = 0;
    int32_t _discountHoursDelay = 24; // hours after the season start before the discounted offers
    std::vector<IAPPurchaseData> _iapPurchaseData;

    const std::vector<ExchangePair>& ExchangePairs() const { return _exchangePairs; }
    int ShopExchangeTitleLocalId() const { return _shopExchangeExchangeTitleLocalId; }
    int ShopIAPTitleLocalId() const { return _shopIAPTitleLocalId; }
    int DiscountHoursDelay() const { return _discountHoursDelay; }
    // The first record selling `idIAP`; null when the shop does not list it.
    IAPPurchaseData* GetIAPPurchaseData(IdIAP idIAP);
    void SetUpGCDataShop(std::vector<ExchangePair> exchangePairs,
                         std::vector<IAPPurchaseData> iapPurchaseData);
};

struct GC_Data_Pass_TutorialFlow {
    std::string _sprite;
    int32_t _localId = 0; // text id of the page's description

    const std::string& Sprite() const { return _sprite; }
    int LocalId() const { return _localId; }
};

struct GC_Data_Tutorial : engine::Asset {
    std::vector<GC_Data_Pass_TutorialFlow> _tutorialFlow = std::vector<GC_Data_Pass_TutorialFlow>(3);
    std::string _arrowTutorialSprite;

    const std::vector<GC_Data_Pass_TutorialFlow>& TutorialFlow() const { return _tutorialFlow; }
    const std::string& ArrowTutorialSprite() const { return _arrowTutorialSprite; }
};
