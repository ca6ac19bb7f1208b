#pragma once
// The flying "+n" / "-n" label of a reward or a purchase: it pops up, waits `_startDelay`, then
// rises `_heightOffset` pixels with a quadratic ease-out; a complex flight then goes on from that
// apex to a final target. When it lands it goes back to the label pool of ProjectilesUI.
// Times are game time, so a paused game holds the label where it is.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace UI {

class MoveUIText : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _image;                     // the icon beside the number
    engine::Ref<engine::RectTransform> _selfRectTransform; // its own when unset
    float _startDelay = 0.3f;
    float _duration = 0.4f;      // the simple flight's leg
    int32_t _heightOffset = 250; // pixels the label rises
    float flightDurationPhase1 = 0.4f;
    float flightDurationPhase2 = 0.4f;

    // ---- state ----
    engine::Vector2 _startPosition;
    engine::Vector2 _targetPosition;
    engine::Vector2 _apexPosition;
    engine::Vector2 _finalTargetPosition;
    float _elapsedTime = 0.0f;
    float _delayTimer = 0.0f;
    bool _isMoving = false;
    bool _isDelaying = false;
    bool _useComplexFlight = false;
    bool _inSecondPhase = false;

    // Arms a flight from `startPos` moved left by `leftOffset` pixels (negative: right). The text
    // is "+count" or "-count"; an empty `icon` hides the image. A complex flight rises to the apex
    // and then flies to `finalTargetPosition`; a simple one only rises.
    void Init(const engine::Vector2& startPos, int count, const std::string& icon, bool isNegative,
              float leftOffset, bool complexFlight, const engine::Vector2& finalTargetPosition);

    void Awake() override;
    void Update() override;

    bool isFlying() const { return _isDelaying || _isMoving; }
    // Where the label sits now (screen pixels).
    engine::Vector2 ScreenPosition() const;

private:
    // Advances one leg; true when it ended this frame.
    bool AdvanceLeg(const engine::Vector2& from, const engine::Vector2& to, float legDuration, float dt);
    void PlaceAt(const engine::Vector2& screenPoint);
    void Land();
};

} // namespace UI
