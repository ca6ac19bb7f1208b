#pragma once
// Sits on a celebrity character: the first time its key is missing, the level's close-up runs.
// Summoning a celebrity deletes the key first, so the close-up plays again.

#include "platform/core/Component.h"

#include <string>

class ShowCelebrityFace;

class ShowCelebrity : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<ShowCelebrityFace> showCelebrityFace; // found in the level when the focus starts
    std::string key;                                  // integer preference key: 1 once the close-up was due

    // Once per key: runs the level's close-up (when it has one) and stores 1 under the key, not
    // flushed, also without a close-up.
    void StartFocus();

    void Start() override;
};
