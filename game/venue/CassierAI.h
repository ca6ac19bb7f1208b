#pragma once
// The hired ticket cashier: stands at its counter and only plays its working animation; the
// counter serves by itself once the cashier is added to it.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"

class CassierAI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> animator; // bool "Cassier"

    // Bound in level data: while the cashier is active in the scene, "Cassier" becomes true.
    void _StartWork();
};
