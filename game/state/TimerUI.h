#pragma once
// A small widget that shows a number of seconds and pops up.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

class TimerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Animator> myAnim; // optional

    // The label shows `seconds` in decimal, nothing else.
    void SetTime(int seconds);
    // Activates the widget and, with an animator, plays its state "Pop".
    void Show();
    void Hide();
};
