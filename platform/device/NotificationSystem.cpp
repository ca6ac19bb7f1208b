/*
 * Answers go first, so a notification scheduled by their callbacks can post this frame.
 */
#include "platform/device/NotificationSystem.h"

#include "platform/device/Notifications.h"

namespace engine {

void NotificationSystem::BeginFrame() {
    Notifications::DispatchAnswers();
    Notifications::PostDue();
}

} // namespace engine
