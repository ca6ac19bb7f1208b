#pragma once
// The texts of a notification. A template's text holds the title and the body separated by the
// section sign (U+00A7); a text without one is both title and body.

#include "game/ui/FixedNotificationEntry.h"

#include <string>

namespace PushNotifications {

class NotificationHelper {
public:
    NotificationHelper() = delete;

    // The part of the translated text `id` before the first section sign (the whole text without one).
    static std::string Title(int id);
    // The part between the first and a second section sign (the whole text without one).
    static std::string Text(int id);
    // Title of the template's text; for a celebrity template with a celebrity, the celebrity's
    // translated name, a space and that title.
    static std::string EditedTitle(const FixedNotificationEntry& entry);
};

} // namespace PushNotifications
