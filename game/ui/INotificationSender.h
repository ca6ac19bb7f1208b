#pragma once
// What the notification controller needs from the system's notifications.

#include "game/ui/FixedNotificationEntry.h"

class INotificationSender {
public:
    virtual ~INotificationSender() = default;
    virtual void RequestAuthorization() = 0;
    virtual void RegisterChannel() = 0;
    // Posts the entry at its fire date; with `debug` the text is the fire date. An entry whose date
    // is invalid is refused with an error line.
    virtual void SendNotification(const FixedNotificationEntry& data, bool debug) = 0;
    virtual void CancelAllNotifications() = 0;
};
