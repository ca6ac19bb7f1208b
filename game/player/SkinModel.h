#pragma once
// Marks one outfit model under a body of the avatar: which body it fits and the skin it shows.

#include "game/player/SkinData.h"
#include "platform/core/Component.h"

class SkinModel : public engine::Behaviour {
public:
    GenderType genderType = GenderType::male;
    engine::Ref<SkinData> skinData; // "SkinData" in level data
};
