#pragma once
// One point on the task progress bar: a regular milestone (icon and description) or a reward
// milestone of the event level (currency icon and amount), finished or still ahead.

#include "platform/core/Component.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

class CinemaItemEvent : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> finishedObject;
    engine::Ref<engine::GameObject> targetObject; // the event look
    engine::Ref<engine::Image> finishedImage;
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::Text> rewardAmount;
    std::string finishedSprite;
    engine::Ref<engine::GameObject> targetObjectRegular; // the regular look
    engine::Ref<engine::Image> targetImageRegular;
    engine::Ref<engine::Text> taskDescText;
    engine::Ref<engine::Animator> targetDescAnim;

    // ---- state ----
    bool isFinished = false; // the state last shown

    // Shows the point in its event look (`isEvent`) or its regular look.
    void Init(const std::string& icon, const std::string& description, bool finished, int amount,
              bool isEvent);
    // Tap: the point's parent comes forward and the bar shows the milestone's description.
    void _ShowTaskDescription();
};
