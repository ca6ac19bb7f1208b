/*
 * Writes a number of seconds into a label and switches its own object on or off; a missing label
 * is skipped.
 */
#include "game/state/TimerUI.h"

#include "platform/core/GameObject.h"

void TimerUI::SetTime(int seconds) {
    if (engine::Text* label = timerText.get()) label->SetText(std::to_string(seconds));
}

void TimerUI::Show() {
    gameObject().SetActive(true);
    if (engine::Animator* animator = myAnim.get()) animator->Play("Pop");
}

void TimerUI::Hide() {
    gameObject().SetActive(false);
}
