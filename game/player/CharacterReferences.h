#pragma once
// The avatar's hub: its bodies, skins and the parts other features borrow from it. So far only the
// level's instance; the genders, skins and borrowed parts grow here.

#include "platform/core/Component.h"
#include "platform/core/Instance.h"

class CharacterReferences : public engine::Behaviour {
public:
    // The last one created in the level wins.
    static inline engine::Ref<CharacterReferences> instance;

    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }
};
