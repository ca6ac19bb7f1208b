/*
 * Converts a schedule entry between its raw date fields, a checked local date and text. The fields
 * are stored unchecked: validity is decided when fireDate builds the date, and FieldsText still
 * works when that fails.
 */
#include "game/ui/FixedNotificationEntry.h"

#include <cstdio>

std::string NotificationTypeName(NotificationType type) {
    switch (type) {
    case NotificationType::None:
        return "None";
    case NotificationType::Boss:
        return "Boss";
    case NotificationType::Celebrity:
        return "Celebrity";
    case NotificationType::Regular:
        return "Regular";
    case NotificationType::GenericCollectables:
        return "GenericCollectables";
    case NotificationType::FilmFestival:
        return "FilmFestival";
    }
    // Reached by a number cast to the type without an enumerator of its own: 9 gives "9".
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<engine::DateTime> FixedNotificationEntry::fireDate() const {
    return engine::DateTime::FromParts(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

FixedNotificationEntry& FixedNotificationEntry::SetFireDate(const engine::DateTime& date) {
    year = date.Year();
    month = date.Month();
    day = date.Day();
    hour = date.Hour();
    minute = date.Minute();
    return *this;
}

std::string FixedNotificationEntry::FieldsText() const {
    // Five int32 values take at most 11 characters each, so 60 bytes with separators and
    // terminator would do.
    char text[80];
    // Only the minute is padded: "2024-3-5 9:07".
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d", static_cast<int>(year), static_cast<int>(month),
                  static_cast<int>(day), static_cast<int>(hour), static_cast<int>(minute));
    return text;
}
