#pragma once
// The catch circle around the player at the catching radius, and the event item the player shows
// while catching. The pass manager creates one of each per season and switches them.

#include "platform/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

class GC_InteractionArea : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> visualCircle;
    engine::Ref<engine::Animator> circleAnimator; // bool "isActive"
    float closeSeconds = 0.3f;                    // length of the closing clip

    // Scales the circle uniformly to `radius`, parents it to the player and centres it there.
    void Init(engine::Transform* player, float radius);
    // true: the circle shows and "isActive" is set; false only clears "isActive" (the closing
    // animation hides the circle through _DeactivateInAnimationEvent).
    void SetActive(bool active);
    void _DeactivateInAnimationEvent();
    void Destroy();
};

class GC_Item : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _visuals;

    void SetActive(bool active);
    void Destroy();
};
