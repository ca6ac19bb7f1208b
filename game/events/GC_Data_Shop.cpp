/*
 * Looks up what the event shop sells and classifies its season-pass products by id. Lookup is a
 * linear search in list order, and the records are handed out as pointers into the shop's own
 * list.
 */
#include "game/events/GC_Data_Shop.h"

bool IAPPurchaseData::IsSeasonPassPack() const {
    // Compares by number, so the season-pass ids must stay consecutive; a product inserted between
    // the two ends would count as a pass.
    const int32_t id = static_cast<int32_t>(_idIAPPair._idIAP);
    return id >= static_cast<int32_t>(IdIAP::mq_season_pass_pack) &&
           id <= static_cast<int32_t>(IdIAP::mq_season_pass_pack_plus_discounted);
}

bool IAPPurchaseData::IsSeasonPassPackPlus() const {
    return _idIAPPair._idIAP == IdIAP::mq_season_pass_pack_plus ||
           _idIAPPair._idIAP == IdIAP::mq_season_pass_pack_plus_discounted;
}

// The pointer is valid until SetUpGCDataShop replaces the list.
IAPPurchaseData* GC_Data_Shop::GetIAPPurchaseData(IdIAP idIAP) {
    for (IAPPurchaseData& data : _iapPurchaseData)
        if (data._idIAPPair._idIAP == idIAP) return &data;
    return nullptr;
}

void GC_Data_Shop::SetUpGCDataShop(std::vector<ExchangePair> exchangePairs,
                                   std::vector<IAPPurchaseData> iapPurchaseData) {
    _exchangePairs = std::move(exchangePairs);
    _iapPurchaseData = std::move(iapPurchaseData);
}
