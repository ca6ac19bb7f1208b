#include "game/events/ConfirmationLabel.h"

void ConfirmationLabel::InitButton(std::function<void()>) {}

void ConfirmationLabel::SetActive(bool, bool) {}
