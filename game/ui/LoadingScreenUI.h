#pragma once
// The loading screen over a level's first moments: shows the game's version and, when asked,
// hides itself after `timeToHide` seconds of game time.

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

class LoadingScreenUI : public engine::Behaviour {
public:
    // Every new one takes the place.
    static inline engine::Ref<LoadingScreenUI> Instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> loadingScreenHolder;
    engine::Ref<engine::Text> gameVersion;
    float timeToHide = 2.0f;
    bool showOnStart = false; // off: the holder is never shown by ShowLoadingScreen
    bool hideAfterTime = false;

    void Awake() override;
    // ShowLoadingScreen(hideAfterTime).
    void Start() override;

    // The holder shown (only with showOnStart), the version as "v<version>", and with `hide` the
    // holder hidden after timeToHide seconds.
    void ShowLoadingScreen(bool hide);
    void HideLoadingScreen();
};
