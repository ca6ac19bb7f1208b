/*
 * Describes the notification types to the TypeRegistry under fixed names, from the type enum
 * through the template and entry records to the schedule asset and the controller component. Each
 * registration ties a text name to a C++ member, so the strings are a contract with the data that
 * uses them and can differ from the member names.
 */
#include "game/ui/NotificationTypes.h"

#include "game/ui/FixedNotificationEntry.h"
#include "game/ui/MonthlyScheduleSO.h"
#include "game/ui/NotificationController.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

void RegisterNotificationTypes() {
    // These numbers must agree with the enum, and schedule generation accepts only 1 to 5. A new
    // type needs an entry here, a wider range there and, if it depends on a feature, a case in
    // that switch.
    TypeRegistry::Enum<NotificationType>("NotificationType", {
                                                                 {"None", 0},
                                                                 {"Boss", 1},
                                                                 {"Celebrity", 2},
                                                                 {"Regular", 3},
                                                                 {"GenericCollectables", 4},
                                                                 {"FilmFestival", 5},
                                                             });
    TypeRegistry::Record<NotificationSetData>("NotificationSetData")
        .Field("smallIcon", &NotificationSetData::smallIcon)
        .Field("contentId", &NotificationSetData::contentId)
        .Field("notificationId", &NotificationSetData::notificationId)
        .Field("notificationType", &NotificationSetData::notificationType)
        .Field("_celebrityData", &NotificationSetData::_celebrityData);
    // The date is registered as five separate numbers, so an impossible one such as month 13 can
    // be entered; generation skips such entries. "template" is a C++ keyword, hence the member's
    // trailing underscore.
    TypeRegistry::Record<FixedNotificationEntry>("FixedNotificationEntry")
        .Field("year", &FixedNotificationEntry::year)
        .Field("month", &FixedNotificationEntry::month)
        .Field("day", &FixedNotificationEntry::day)
        .Field("hour", &FixedNotificationEntry::hour)
        .Field("minute", &FixedNotificationEntry::minute)
        .Field("template", &FixedNotificationEntry::template_);
    // Registering the two reports by name makes them reachable without a direct call in the code.
    TypeRegistry::Asset<MonthlyScheduleSO>("MonthlyScheduleSO")
        .Field("_debug", &MonthlyScheduleSO::_debug)
        .Field("_entries", &MonthlyScheduleSO::_entries)
        .Field("_scheduleEntriesReserve", &MonthlyScheduleSO::_scheduleEntriesReserve)
        .Method("DebugScheduledNotifications", &MonthlyScheduleSO::DebugScheduledNotifications)
        .Method("DebugAllLocalCombinations", &MonthlyScheduleSO::DebugAllLocalCombinations);

    using PushNotifications::NotificationController;
    // The registered name includes the namespace. The sender is not a field, because Awake creates
    // it.
    TypeRegistry::Component<NotificationController>("PushNotifications.NotificationController")
        .Field("_monthlySchedule", &NotificationController::_monthlySchedule)
        .Field("_initializationDelay", &NotificationController::_initializationDelay)
        .Method("ScheduleNotifications", &NotificationController::ScheduleNotifications)
        .Method("CancelNotifications", &NotificationController::CancelNotifications)
        .Method("CheckNotificationResponse", &NotificationController::CheckNotificationResponse);
}
