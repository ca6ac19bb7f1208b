#pragma once
// The animation set that fits the chosen body: one object per gender id, the chosen one shown.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

class CharacterReferences;

class PlayerSkinAnimation : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> playerSkinAnimations; // by gender id

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Hides every set, then shows the one at `index` (none for an index outside the list).
    void ChooseAnimation(int index);

private:
    engine::Ref<CharacterReferences> avatar_;
    engine::ListenerId listener_ = 0;
};
