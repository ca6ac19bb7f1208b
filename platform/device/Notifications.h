#pragma once
// Local notifications: channels, the permission request, scheduling by explicit id, cancelling,
// and the notification the application was opened from. The desktop stand-in keeps the
// schedule in memory and, once engine::Clock passes a fire time, "posts" the notification: it
// logs "Notification posted: <title>" and marks it posted. NotificationSystem checks every frame.
//
// The permission answer, like every platform answer, arrives in a later frame than the request.
// Main thread only; the state is static and lives for the run (tests call Reset).

#include "platform/services/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The system's importance levels; High shows a heads-up banner.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

enum class NotificationPermission { NotDetermined, Granted, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int64_t> vibrationPattern;
    // -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 0;
};

struct NotificationDef {
    int32_t id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // The group text (the game puts its own notification number there).
    std::string group;
    // Local unless its kind says Utc (Unspecified counts as local).
    DateTime fireTime;
    bool showTimestamp = false;
    std::string channel;
};

struct ScheduledNotification {
    NotificationDef notification;
    // The fire time has passed and the notification was shown.
    bool posted = false;
};

class Notifications {
public:
    // Registers a channel; a channel of the same id is replaced. An empty id is refused with a
    // warning (false).
    static bool RegisterChannel(const NotificationChannel& channel);
    static bool RegisterChannel(const std::string& id, const std::string& name,
                                NotificationImportance importance, const std::string& description);
    // The registered channel of `id`, or null.
    static const NotificationChannel* FindChannel(const std::string& id);

    static NotificationPermission Permission();
    // Asks the user; `onAnswer` (may be empty) gets the answer in a later frame, and Permission()
    // changes then. The stand-in answers with SetPermissionAnswer's value (true by default).
    static void RequestPermission(std::function<void(bool granted)> onAnswer);
    static void SetPermissionAnswer(bool granted);

    // Schedules a notification; one with the same id is replaced (and shown again when due).
    // Logs "Notifications: scheduled <id> "<title>" for <fire time>". Refused with a warning
    // (false) when its channel is not registered.
    static bool Schedule(const NotificationDef& notification);
    static bool Schedule(int32_t id, const std::string& title, const std::string& text, DateTime fireTime,
                         const std::string& channel);
    // Removes the notification of `id`, scheduled or shown; nothing when there is none.
    static void Cancel(int32_t id);
    // Removes every scheduled and shown notification; logs "Notifications: cancelled all (<count>)".
    static void CancelAll();
    // Every notification scheduled and not cancelled, in scheduling order (a replaced one keeps
    // its place), shown ones included.
    static const std::vector<ScheduledNotification>& Scheduled();

    // The notification the user tapped to open the application, if any. Set by tests or the
    // command line; it stays until set again.
    static std::optional<NotificationDef> LaunchedFrom();
    static void SetLaunchedFrom(std::optional<NotificationDef> notification);

    // Shows every notification whose fire time engine::Clock has reached, in order of fire time;
    // returns how many. Run every frame by NotificationSystem.
    static int PostDue();
    // Delivers the due permission answers. Run every frame by NotificationSystem.
    static void DispatchAnswers();

    // Forgets channels, schedule, permission state and answers; the answer goes back to granted.
    static void Reset();
};

} // namespace engine
