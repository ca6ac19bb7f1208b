#pragma once
// The pop-up offering to make every visitor happy: for a rewarded advert or for currency, which
// the level's payment buttons take before calling the paid handlers (these take nothing).

#include "platform/core/Component.h"

namespace engine {
class Animator;
}

class CinemaHallsEmotionsPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popUp;
    engine::Ref<engine::Animator> fillBarAnim;

    static constexpr const char* kPlacement = "RV_everyoneHappyCinemaHalls";

    void ShowEmotionsPopUp() { ToggleEmotionsPopUp(true); }
    void _ShowEmotionsPopUp() { ToggleEmotionsPopUp(true); }
    void CloseEmotionsPopUp() { ToggleEmotionsPopUp(false); }
    void ToggleEmotionsPopUp(bool shown);
    void _CloseEmotionsPopUp();
    bool IsShown() const;
    void _TryWithAds();
    void _MakeEveryoneHappyAds();
    void _TryWithTickets();
    void _TryWithGems();
    void _TryWithFilmTickets();
};
