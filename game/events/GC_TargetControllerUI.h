#pragma once
// A runner's catch bar on the event canvas: a value that grows while the player catches and
// shrinks while the player is away, shown as a fill from 1 (free) down to 0 (caught), floating
// `height` above its runner on the screen.

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
} // namespace engine

class GC_TargetControllerUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> _resultFillImage;
    engine::Ref<engine::Animator> _hitAnim; // state "Pop"
    engine::Ref<engine::Text> _hitValueText;
    float height = 2.0f;

    // ---- state ----
    engine::Ref<engine::Transform> _target;
    float _currentValue = 0.0f;
    float _maxValue = 7.0f;
    bool _completed = false;

    // Follows `target`: value 0, the given maximum (at least a tiny positive one), bar full.
    void Init(engine::Transform* target, int32_t maxValue);
    // Adds `delta` (negative: recovery), clamped to [0, maximum]; a completed bar keeps its value.
    // Returns true in the call that completes it (the value reached the maximum).
    bool ChangeValue(float delta);
    // The damage pop: "Pop" with the text "-2".
    void ShowHit();
    float Fill() const;
    void LateUpdate() override;

private:
    void Refresh();
};
