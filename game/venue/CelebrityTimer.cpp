/*
 * Turns a countdown value into on-screen text and hands the same value to the celebrity catalogue,
 * so both show one time. DisplayTime does this on each call, while the show and hide methods just
 * switch objects. Nothing here counts down, so the caller must supply the remaining time.
 */
#include "game/venue/CelebrityTimer.h"

#include "game/venue/CelebrityCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void CelebrityTimer::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityTimer::Start() {
    celebrityCatalog = CelebrityCatalog::instance;
}

void CelebrityTimer::DisplayTime(float timeToDisplay) {
    // The added second keeps the last one visible: 0 gives 00:01, 59 gives u = 60 and so 01:00,
    // and 125.5 gives 02:06.
    const float u = timeToDisplay + 1.0f;
    if (timerText) {
        const int minutes = static_cast<int>(std::floor(u / 60.0f));
        const int seconds = static_cast<int>(std::floor(std::fmod(u, 60.0f)));
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        timerText->SetText(text);
    }
    CelebrityCatalog* catalog = celebrityCatalog ? celebrityCatalog.get() : CelebrityCatalog::instance.get();
    if (catalog) catalog->SetTimerCelebrityCome(u);
}

void CelebrityTimer::ShowTimer() {
    SetActive(timerUI, true);
}

void CelebrityTimer::HideTimer() {
    SetActive(timerUI, false);
    SetActive(timerArrivesGO, false);
}

void CelebrityTimer::ShowInteractAdv() {
    SetActive(interactAdvCelebrity, true);
}
void CelebrityTimer::HideInteractAdv() {
    SetActive(interactAdvCelebrity, false);
}
