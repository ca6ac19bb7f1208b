#pragma once
// Dresses the cut-scene copy of the player like the player: the same body and skin id, each time
// the copy is enabled.

#include "game/player/Gender.h"
#include "platform/core/Component.h"

class ChooseCutsceneSkin : public engine::Behaviour {
public:
    Gender maleGender;
    Gender femaleGender;

    void Awake() override;
    void OnEnable() override;

    // Hides every model of both records, then shows skin `index` on `gender`.
    void ActivateCutsceneSkin(int index, Gender& gender);
};
