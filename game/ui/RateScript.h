#pragma once
// One of the five star buttons of the star variant of the rate window: a press fills the stars
// up to its own, locks the buttons and, half a second later, opens the outcome window.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine
class GUIManager;
class SoundManager;

class RateScript : public engine::Behaviour {
public:
    static constexpr float kOutcomeDelay = 0.5f;

    // ---- level data ----
    int32_t starNumber = 1;                            // 1 to 5
    std::vector<engine::Ref<engine::Image>> starsImgs; // the five stars, in order
    std::vector<engine::Ref<engine::Button>> rateButtons;
    std::string starSprite, emtpySprite;

    void Start() override;
    // Click sound; for a star number of 1 to 5 the stars placed and DelayAction after 0.5 s.
    void PressStar();
    // The hub's rateStarNumber := n; stars below n filled, the rest empty; buttons locked.
    void PlaceStars(int n);
    // 1 to 3 stars: feedback window; otherwise the confirm window; the rate window closes 0.5 s later.
    void DelayAction();

private:
    GUIManager* Hub() const;
    engine::Ref<GUIManager> gUIManager;
    engine::Ref<SoundManager> soundManager;
};
