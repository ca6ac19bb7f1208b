#pragma once
// The first-run body choice: on a fresh install (the first cinema's task counter still 0, not
// rebuilt) the panel opens at the level start; a choice goes to the avatar, closing guides the
// camera to the first task. Its object must start after the level's prestige manager, which
// loads the rebuild counter it reads.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"

class CharacterReferences;

class StartSkinSelector : public engine::Behaviour {
public:
    static constexpr float kNavigateDelay = 0.5f;

    engine::Ref<engine::GameObject> selectSkinPanel;
    engine::Ref<engine::Animator> anim;
    engine::Ref<CharacterReferences> charRefs; // taken at the first run

    void Start() override;

    // 0 male, 1 female (any other id the female body, reported as female).
    void _SelectGender(int id);
    void _CloseSkinPanel();
};
