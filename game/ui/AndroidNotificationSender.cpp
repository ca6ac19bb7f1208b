/*
 * Hands the game's daily notifications to the engine's service and logs what was done.
 * RegisterChannel has to run before notifications are due, since Android 8 and later does not show
 * one whose channel does not exist; SendNotification names that same channel. Ids are computed
 * from the fire time and not stored, so scheduling the same minute again reaches the same id.
 */
#include "game/ui/AndroidNotificationSender.h"

#include "game/ui/NotificationHelper.h"
#include "platform/core/Debug.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"

#include <optional>
#include <string>

using engine::Debug;
using engine::Notifications;

uint32_t AndroidNotificationSender::Fnv1a32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        // char may be signed; without the cast a byte above 127 would be sign-extended and disturb
        // the upper 24 bits of the hash.
        hash ^= static_cast<uint8_t>(c);
        // The unsigned product wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

int32_t AndroidNotificationSender::NotificationId(const engine::DateTime& fireDate) {
    // Seconds are left out of the text: 13:45:00 and 13:45:30 on 1 May 2024 both hash
    // "daily_notification_202405011345". The cast can give a negative id.
    return static_cast<int32_t>(Fnv1a32("daily_notification_" + fireDate.ToString("yyyyMMddHHmm")));
}

void AndroidNotificationSender::RequestAuthorization() {
    std::string error;
    const std::optional<int> level = engine::Device::ApiLevel(&error);
    if (!level) Debug::LogWarning("Android: Failed to determine API level: " + error);
    // Below this level the permission is not asked for at run time. A failed lookup takes the same
    // way out, after its warning.
    if (!level || *level < kNewPermissionApiLevel) {
        Debug::Log("Android: API level below 33, no POST_NOTIFICATIONS permission required.");
        return;
    }
    if (Notifications::Permission() == engine::NotificationPermission::Granted) {
        Debug::Log("Android: POST_NOTIFICATIONS permission already granted.");
        return;
    }
    Notifications::RequestPermission(nullptr);
    Debug::Log("Android: POST_NOTIFICATIONS permission requested.");
}

void AndroidNotificationSender::RegisterChannel() {
    engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = "Default Channel";
    channel.description = "Daily Notifications";
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDoNotDisturb = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 1;
    Notifications::RegisterChannel(channel);
    Debug::Log("Android: Notification channel registered.");
}

void AndroidNotificationSender::SendNotification(const FixedNotificationEntry& data, bool debug) {
    const std::optional<engine::DateTime> fireDate = data.fireDate();
    if (!fireDate) {
        Debug::LogError("Entry " + data.FieldsText() + " has an invalid date, skipped");
        return;
    }
    engine::NotificationDef n;
    n.title = PushNotifications::NotificationHelper::EditedTitle(data);
    // In debug mode the body shows the planned fire time in place of the content, so a delivered
    // notification can be compared with its schedule.
    n.text = debug ? fireDate->ToString("yyyy-MM-dd HH:mm")
                   : PushNotifications::NotificationHelper::Text(data.template_.contentId);
    n.smallIcon = data.template_.smallIcon;
    n.largeIcon = LargeIcon;
    n.fireTime = *fireDate;
    // The template's notificationId only names the group; the id the notification is posted under
    // comes from the fire time.
    n.group = std::to_string(data.template_.notificationId);
    n.showTimestamp = true;
    n.channel = ChannelId;
    n.id = NotificationId(*fireDate);
    Notifications::Schedule(n);
    Debug::Log("Android: Notification '" + n.title + "' scheduled for " + fireDate->ToInvariantString() +
               " with ID " + std::to_string(n.id) + ".");
}

void AndroidNotificationSender::CancelAllNotifications() {
    Notifications::CancelAll();
    Debug::Log("Android: All notifications cancelled.");
}
