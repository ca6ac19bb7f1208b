#pragma once
// One dated entry of the notification schedule and the template it posts: which text, icon and
// analytics number, of which kind, and for celebrity notifications which celebrity.

#include "game/venue/CelebrityData.h"
#include "platform/core/Object.h"
#include "platform/services/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

enum class NotificationType : int32_t {
    None = 0,
    Boss = 1,
    Celebrity = 2,
    Regular = 3,
    GenericCollectables = 4,
    FilmFestival = 5,
};

// The type's name ("Boss"), or its number for a value outside the list.
std::string NotificationTypeName(NotificationType type);

struct NotificationSetData {
    std::string smallIcon;      // the notification's small icon (a sprite name)
    int32_t contentId = 0;      // text "title§body"
    int32_t notificationId = 0; // reported to analytics when tapped
    NotificationType notificationType = NotificationType::None;
    engine::Ref<CelebrityData> _celebrityData; // celebrity notifications only; may be empty

    CelebrityData* celebrityData() const { return _celebrityData.get(); }
    bool IsCelebrity() const { return notificationType == NotificationType::Celebrity; }
};

struct FixedNotificationEntry {
    // Local time.
    int32_t year = 2000;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    // Copies of an entry carry the same template values.
    NotificationSetData template_;

    // The five fields as a local date with 0 seconds; nullopt when they form no valid date
    // (month 13, February 30, hour 24, ...). Never throws.
    std::optional<engine::DateTime> fireDate() const;
    // Takes year to minute from `date` (seconds dropped); returns this entry.
    FixedNotificationEntry& SetFireDate(const engine::DateTime& date);
    FixedNotificationEntry Clone() const { return *this; }
    // "yyyy-M-d H:mm" of the raw fields, for the lines about entries whose date is invalid.
    std::string FieldsText() const;
};
