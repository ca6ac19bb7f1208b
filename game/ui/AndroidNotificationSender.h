#pragma once
// The notification sender over the engine's notification service: the permission request by the
// device's API level, the one channel "default_channel", posting by an id made of the fire minute
// (so two entries at one minute replace each other), and cancelling everything.

#include "game/ui/INotificationSender.h"
#include "platform/services/DateTime.h"

#include <cstdint>
#include <string_view>

class AndroidNotificationSender : public INotificationSender {
public:
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* LargeIcon = "icon_0";
    static constexpr int kNewPermissionApiLevel = 33;

    void RequestAuthorization() override;
    void RegisterChannel() override;
    void SendNotification(const FixedNotificationEntry& data, bool debug) override;
    void CancelAllNotifications() override;

    // The notification id of a fire date: the 32-bit FNV-1a hash of the UTF-8 text
    // "daily_notification_" + "yyyyMMddHHmm", read as a signed 32-bit number. Stable across runs
    // and builds.
    static int32_t NotificationId(const engine::DateTime& fireDate);
    static uint32_t Fnv1a32(std::string_view text);
};
