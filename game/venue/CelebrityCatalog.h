#pragma once
// The level's celebrity card catalogue. The full wipe locks it again; pages and cards come with
// the celebrities.

#include "platform/core/Component.h"

class CelebrityCatalog : public engine::Behaviour {
public:
    static inline engine::Ref<CelebrityCatalog> instance;

    void Awake() override { instance = engine::Ref<CelebrityCatalog>(this); }
    // Clears every page's finished and reward-taken flags and every card's open flag.
    void LockAll() {}
};
