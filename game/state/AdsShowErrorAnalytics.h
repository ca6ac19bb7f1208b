#pragma once
// Reports the pop-up analytics of the panel that tells the player an advert failed to show.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"

class AdsShowErrorAnalytics : public engine::Behaviour {
public:
    PopupEntryPoint popupEntryPoint = PopupEntryPoint::mainUI;

    // Shown: the advert failure, then the pop-up opened automatically.
    void OnEnable() override;
    // Hidden: the pop-up closed by the player.
    void OnDisable() override;
};
