/*
 * Prepares and shows a yes-or-cancel question: InitButton sets what OK does, and SetActive picks
 * the text, switches the object and gives sound and haptic feedback on hiding as well as on
 * showing.
 */
#include "game/events/ConfirmationLabel.h"

#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"

// An empty `action` still clears the old listeners, leaving an OK button that runs nothing.
void ConfirmationLabel::InitButton(std::function<void()> action) {
    engine::Button* button = _oKButton.get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

void ConfirmationLabel::SetActive(bool active, bool isIn) {
    if (engine::GameObject* in = _inText.get()) in->SetActive(isIn);
    if (engine::GameObject* out = _outText.get()) out->SetActive(!isIn);
    gameObject().SetActive(active);
    if (active) {
        if (engine::Animator* animator = _animatorController.get()) animator->Play("Pop");
    }
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
}
