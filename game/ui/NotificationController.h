#pragma once
// The boot level's notification controller: it survives level loads, posts the schedule when the
// application goes to the background and cancels it when it comes back, and handles the
// notification the game was opened from (analytics, and a celebrity notification's celebrity
// comes next). The first controller wins; a later one destroys its object.

#include "game/ui/INotificationSender.h"
#include "platform/core/Component.h"
#include "platform/services/DateTime.h"

#include <memory>
#include <string>

class MonthlyScheduleSO;
namespace engine {
struct NotificationDef;
}

namespace PushNotifications {

class NotificationController : public engine::Behaviour {
public:
    static inline engine::Ref<NotificationController> Instance;

    // ---- level data ----
    engine::Ref<MonthlyScheduleSO> _monthlySchedule;
    float _initializationDelay = 1.0f; // game seconds from start to the permission request

    INotificationSender* NotificationSender() const { return _notificationSender.get(); }
    // Tests put a recording sender in; null leaves the controller without one.
    void SetNotificationSender(std::unique_ptr<INotificationSender> sender) {
        _notificationSender = std::move(sender);
    }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Posts every future entry of the schedule, in date order (needs a sender and a schedule).
    void ScheduleNotifications();
    void CancelNotifications();
    // Handles the notification the application was opened from, if the system reports one.
    void CheckNotificationResponse();
    void HandleNotificationClick_Android(const engine::NotificationDef& intent);
    // Finds the tapped entry by its fire minute; a celebrity entry makes its celebrity the next to arrive.
    void AdditionalLogic(const engine::DateTime& fireDate);
    void SendAnalytics_PushNotificationStatus(const std::string& notificationID,
                                              int timeSinceLastNotification);

private:
    void Initialize();

    std::unique_ptr<INotificationSender> _notificationSender;
};

} // namespace PushNotifications
