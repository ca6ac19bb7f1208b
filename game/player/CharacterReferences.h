#pragma once
// The avatar's hub: its bodies, skins and the parts other features borrow from it. So far only the
// level's instance; the genders, skins and borrowed parts grow here.

#include "platform/core/Component.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

class CharacterReferences : public engine::Behaviour {
public:
    // The last one created in the level wins.
    static inline engine::Ref<CharacterReferences> instance;

    engine::Ref<engine::GameObject> monowheel; // the one-wheel model on the player
    engine::Ref<engine::Animator> animator;    // the player's animator

    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

    // Unlocks the skin `id` of the current body (the skins grow here).
    void OpenSkin(int id);

    engine::Animator* GetAnimator() const { return animator.get(); }
    engine::GameObject* GetMonowheel() const { return monowheel.get(); }
};
