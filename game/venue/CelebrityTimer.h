#pragma once
// The celebrity countdown on screen: "mm:ss" to the next arrival, the summon spot beside it, and
// the catalogue's arrival label kept in step.

#include "platform/core/Component.h"

namespace engine {
class Text;
}
class CelebrityCatalog;

class CelebrityTimer : public engine::Behaviour {
public:
    static inline engine::Ref<CelebrityTimer> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<engine::GameObject> timerUI;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> interactAdvCelebrity; // the summon spot
    engine::Ref<engine::GameObject> timerArrivesGO;       // hidden together with the timer

    // ---- state ----
    engine::Ref<CelebrityCatalog> celebrityCatalog; // taken at start

    // Shows t + 1 as whole minutes and seconds, two digits each.
    void DisplayTime(float timeToDisplay);
    void ShowTimer();
    void HideTimer();
    void ShowInteractAdv();
    void HideInteractAdv();

    void Awake() override;
    void Start() override;
};
