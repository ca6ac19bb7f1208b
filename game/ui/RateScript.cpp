/*
 * Carries one press through to an outcome window. PressStar checks starNumber, has PlaceStars pass
 * it to the hub and redraw the row, and schedules DelayAction, which reads starNumber again to
 * choose the window. The hub is looked up through Hub at each use, so without one the stars are
 * still drawn but no window opens.
 */
#include "game/ui/RateScript.h"

#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void RateScript::Start() {
    gUIManager = GUIManager::instance;
    soundManager = SoundManager::instance;
}

GUIManager* RateScript::Hub() const {
    // The fallback covers calls made while the cached reference is empty, as before Start.
    return gUIManager ? gUIManager.get() : GUIManager::instance.get();
}

void RateScript::PressStar() {
    if (SoundManager* sound = soundManager ? soundManager.get() : SoundManager::instance.get())
        sound->RandomizeSfx(sound->buttonClick);
    if (starNumber < 1 || starNumber > 5) return;
    PlaceStars(starNumber);
    Invoke(&RateScript::DelayAction, kOutcomeDelay);
}

void RateScript::PlaceStars(int n) {
    if (GUIManager* gui = Hub()) gui->rateStarNumber = n;
    // With n = 3, indices 0, 1 and 2 get starSprite, and 3 and 4 get the other sprite.
    for (size_t i = 0; i < starsImgs.size(); ++i) {
        if (engine::Image* star = starsImgs[i].get())
            star->sprite = static_cast<int>(i) < n ? starSprite : emtpySprite;
    }
    for (const auto& button : rateButtons)
        if (engine::Button* b = button.get()) b->interactable = false;
}

void RateScript::DelayAction() {
    GUIManager* gui = Hub();
    if (!gui) return;
    if (starNumber >= 1 && starNumber <= 3) {
        gui->StartCloseRateQuestion(RateScript::kOutcomeDelay);
        gui->OpenBadRateQuestionUI();
    } else {
        gui->OpenConfirmRateUI();
        gui->StartCloseRateQuestion(RateScript::kOutcomeDelay);
    }
}
