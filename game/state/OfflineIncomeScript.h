#pragma once
// Income earned while the game was closed. So far the collection window and its purchased
// extension; the pop-up and the income grow here.

#include "platform/core/Component.h"

#include <cstdint>

class OfflineIncomeScript : public engine::Behaviour {
public:
    // The last one to run wins.
    static inline engine::Ref<OfflineIncomeScript> instance;

    static constexpr const char* COLLECTION_TIME_PREF = "OfflineIncomeCollectionTime";

    int32_t _collectionTimeMinutes = 60;
    int32_t _collectionTimePremiumMinutes = 180;

    // Publishes the instance; a stored window replaces the default.
    void Start() override;

    // The purchased longer window: the window becomes the premium one and is stored (no flush).
    void IncreaseCollectionTime();
};
