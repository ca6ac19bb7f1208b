#pragma once
// Starts the very first celebrity visit at once: once ever (global key "firstComeCelebrity") it
// stops the player and sets the arrival countdown to 0, so the celebrity comes in the first frame
// the area is bought. The player moves again once two posters are signed, or when that visit ends.

#include "platform/core/Component.h"

#include <string>

class CelebrityFirstTime : public engine::Behaviour {
public:
    std::string keyString = "firstComeCelebrity";

    void Start() override;
};
