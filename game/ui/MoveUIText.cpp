/*
 * Runs a label's flight as a small state machine stepped once per frame. Init arms it by resetting
 * every timer and flag, Update counts the delay and then advances the current leg, and AdvanceLeg
 * reports when that leg is over. Both legs share `_elapsedTime`, so it is zeroed between them.
 * Landing ends the flight and gives up the object.
 */
#include "game/ui/MoveUIText.h"

#include "game/ui/ProjectilesUI.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI {

void MoveUIText::Awake() {
    // The cast gives null on an object with a plain transform; PlaceAt then falls back to
    // `transform()`.
    if (!_selfRectTransform) _selfRectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void MoveUIText::Init(const engine::Vector2& startPos, int count, const std::string& icon, bool isNegative,
                      float leftOffset, bool complexFlight, const engine::Vector2& finalTargetPosition) {
    _startPosition = startPos - engine::Vector2(leftOffset, 0.0f);
    if (engine::Image* picture = _image.get()) {
        picture->gameObject().SetActive(!icon.empty());
        if (!icon.empty()) picture->sprite = icon;
    }
    // Labels are reused from the pool, so everything left by the previous flight has to be cleared
    // here.
    _elapsedTime = 0.0f;
    _delayTimer = 0.0f;
    _isDelaying = true;
    _isMoving = false;
    _inSecondPhase = false;
    _useComplexFlight = complexFlight;
    if (engine::Text* label = _countText.get())
        label->SetText((isNegative ? "-" : "+") + std::to_string(count));
    if (engine::Animator* animator = _animator.get()) animator->Play("Pop");
    // With startPos (300, 200), leftOffset 50 and a height of 250, the flight starts at (250, 200)
    // and peaks at (250, 450).
    const engine::Vector2 raised = _startPosition + engine::Vector2(0.0f, static_cast<float>(_heightOffset));
    if (complexFlight) {
        _apexPosition = raised;
        _finalTargetPosition = finalTargetPosition;
    } else {
        _targetPosition = raised;
    }
    // Placed right away, since Update does not move the label during the delay.
    PlaceAt(_startPosition);
}

void MoveUIText::Update() {
    const float dt = engine::Time::deltaTime;
    if (_isDelaying) {
        _delayTimer += dt;
        if (_delayTimer >= _startDelay) {
            _isDelaying = false;
            _isMoving = true;
            _elapsedTime = 0.0f;
        }
        // Movement begins on the next frame; delay time overshot in this one is dropped.
        return;
    }
    if (!_isMoving) return;
    if (!_useComplexFlight) {
        if (AdvanceLeg(_startPosition, _targetPosition, _duration, dt)) Land();
    } else if (!_inSecondPhase) {
        if (AdvanceLeg(_startPosition, _apexPosition, flightDurationPhase1, dt)) {
            _inSecondPhase = true;
            _elapsedTime = 0.0f;
        }
    } else if (AdvanceLeg(_apexPosition, _finalTargetPosition, flightDurationPhase2, dt)) {
        Land();
    }
}

bool MoveUIText::AdvanceLeg(const engine::Vector2& from, const engine::Vector2& to, float legDuration,
                            float dt) {
    _elapsedTime += dt;
    // A zero or negative duration skips this branch, so the division is never by zero. Halfway
    // through, t = 0.5 gives 1 - 0.25 = 0.75 of the distance.
    if (_elapsedTime < legDuration) {
        const float t = engine::Mathf::Clamp01(_elapsedTime / legDuration);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        PlaceAt(from + (to - from) * eased);
        return false;
    }
    PlaceAt(to);
    return true;
}

engine::Vector2 MoveUIText::ScreenPosition() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void MoveUIText::PlaceAt(const engine::Vector2& screenPoint) {
    engine::Transform& self =
        _selfRectTransform ? static_cast<engine::Transform&>(*_selfRectTransform) : transform();
    self.SetPosition(engine::Vector3(screenPoint.x, screenPoint.y, self.position().z));
}

void MoveUIText::Land() {
    // Cleared before the hand-over, so `isFlying()` is already false when the pool receives the
    // label.
    _isMoving = false;
    if (ProjectilesUI* pool = ProjectilesUI::Instance.get()) {
        pool->ReturnTextObject(*this);
    } else {
        engine::Object::Destroy(&gameObject());
    }
}

} // namespace UI
