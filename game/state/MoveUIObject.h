#pragma once
// A flying currency icon of the screen: placed at a start point, it waits `startTime` seconds of
// game time, then slides in a straight line to its target over `duration` seconds and hands
// itself back to the icon pool (ProjectilesUI::ReturnObject). Screen points are pixels, origin
// bottom left; the icon lives on a screen-space canvas, where world units are pixels.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

class MoveUIObject : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> uiObject; // the visible part (the icon's own object when unset)
    engine::Ref<engine::Image> image;         // shows the currency's picture (found on the object when unset)
    float duration = 0.2f;                    // seconds of the slide
    float startTime = 0.0f;                   // seconds of waiting before the slide

    // ---- state ----
    engine::Vector2 startPosition;
    engine::Vector2 targetPosition;
    float elapsedTime = 0.0f;
    float startDelayTimer = 0.0f;
    bool isMoving = false;
    bool isDelaying = false;

    // Places the icon at `startPos` and arms the wait. An empty `icon` keeps the picture the icon
    // has (a copy of a template keeps the template's).
    void Init(const engine::Vector2& startPos, const engine::Vector2& endPos, const std::string& icon);

    void Awake() override;
    void Update() override;

    // Whether it is waiting or sliding.
    bool isFlying() const { return isDelaying || isMoving; }

private:
    void PlaceAt(const engine::Vector2& screenPoint);
    void Arrive();
};
