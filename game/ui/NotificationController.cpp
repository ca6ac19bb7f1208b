/*
 * Connects the schedule asset to a notification sender across the application's life cycle. Awake
 * claims the shared Instance and creates the sender, and Start delays the permission request and
 * first clean-up. From then on each pause posts the schedule, and each resume cancels it and looks
 * for a tapped notification. A tap goes from the system's launch record through the schedule
 * lookup to the analytics.
 */
#include "game/ui/NotificationController.h"

#include "game/state/AnalyticController.h"
#include "game/ui/AndroidNotificationSender.h"
#include "game/ui/MonthlyScheduleSO.h"
#include "game/ui/NotificationHelper.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Notifications.h"
#include "platform/services/Clock.h"

#include <cmath>
#include <optional>

using engine::DateTime;
using engine::Debug;

namespace PushNotifications {

void NotificationController::Awake() {
    // A duplicate returns before it creates a sender, and the Instance checks in Start and
    // OnApplicationPause keep it idle until it is gone.
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instance = engine::Ref<NotificationController>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    _notificationSender = std::make_unique<AndroidNotificationSender>();
}

void NotificationController::OnDestroy() {
    // Only the owner clears Instance; otherwise a duplicate being destroyed would unregister the
    // live controller.
    if (Instance.get() == this) Instance = {};
}

void NotificationController::Start() {
    if (Instance.get() != this) return;
    Invoke(&NotificationController::Initialize, _initializationDelay);
}

void NotificationController::Initialize() {
    if (_notificationSender) {
        _notificationSender->RequestAuthorization();
        _notificationSender->RegisterChannel();
    }
    // Clears what an earlier run posted before going to the background, then handles the tap that
    // may have launched the game.
    CancelNotifications();
    CheckNotificationResponse();
}

void NotificationController::OnApplicationPause(bool paused) {
    if (Instance.get() != this) return;
    if (paused) {
        ScheduleNotifications();
    } else {
        CancelNotifications();
        CheckNotificationResponse();
    }
}

void NotificationController::ScheduleNotifications() {
    if (!_notificationSender) return;
    if (!_monthlySchedule) {
        Debug::LogWarning("NotificationController: no schedule set, nothing posted");
        return;
    }
    MonthlyScheduleSO& schedule = *_monthlySchedule;
    for (const FixedNotificationEntry& entry : schedule.GenerateScheduledNotifications(false)) {
        _notificationSender->SendNotification(entry, schedule.IsDebug());
        // The date can be dereferenced unchecked because generation skips undated entries and sets
        // a valid date on each one it returns.
        Debug::Log("Scheduled: " + NotificationHelper::Title(entry.template_.contentId) + " at " +
                   entry.fireDate()->ToString("yyyy-MM-dd HH:mm"));
    }
}

void NotificationController::CancelNotifications() {
    if (_notificationSender) _notificationSender->CancelAllNotifications();
}

void NotificationController::CheckNotificationResponse() {
    if (const std::optional<engine::NotificationDef> intent = engine::Notifications::LaunchedFrom())
        HandleNotificationClick_Android(*intent);
}

void NotificationController::HandleNotificationClick_Android(const engine::NotificationDef& intent) {
    // Schedule dates are local, so a UTC fire time is converted before the lookup. At UTC+3, 09:00
    // UTC has to become 12:00 to match an entry set for 12:00.
    const DateTime fired =
        intent.fireTime.Kind() == engine::DateTimeKind::Utc ? intent.fireTime.ToLocalTime() : intent.fireTime;
    AdditionalLogic(fired);
    // Whole minutes, cut toward zero: 12.9 becomes 12. The analytics are sent even when the lookup
    // found no entry, since AdditionalLogic reports that only in the log.
    const double minutes = (engine::Clock::Now() - fired).TotalMinutes();
    SendAnalytics_PushNotificationStatus(intent.group, static_cast<int>(std::trunc(minutes)));
}

void NotificationController::AdditionalLogic(const DateTime& fireDate) {
    if (!_monthlySchedule) {
        Debug::LogError("NotificationDate doesnt Exist " + fireDate.ToInvariantString());
        return;
    }
    const std::optional<FixedNotificationEntry> entry = _monthlySchedule->GetEntryByFireDate(fireDate);
    if (!entry) {
        Debug::LogError("NotificationDate doesnt Exist " + fireDate.ToInvariantString());
        return;
    }
    const NotificationSetData& t = entry->template_;
    if (t.IsCelebrity()) {
        if (CelebrityData* celebrity = t.celebrityData()) {
            Debug::Log(engine::Clock::UtcNow().ToInvariantString() +
                       " ***Notification click, set celebrity data: " + celebrity->name);
            // Kept in a static reference, so it does not depend on a CelebrityAIController
            // existing when the tap is handled.
            CelebrityAIController::notificationCelebrityData = engine::Ref<CelebrityData>(celebrity);
        } else {
            Debug::Log("Celebrity NOT set in CelebrityType notification, Fix it in " +
                       fireDate.ToInvariantString());
        }
    } else if (t.notificationType == NotificationType::None) {
        // Generation rejects None among the dated entries but does not check the type of a
        // reserve, so a reserve entry can still arrive here with it.
        Debug::LogError("Entry " + fireDate.ToInvariantString() + " has None type! Fix it!");
    }
}

void NotificationController::SendAnalytics_PushNotificationStatus(const std::string& notificationID,
                                                                  int timeSinceLastNotification) {
    AnalyticController::PushNotificationStatus(notificationID, timeSinceLastNotification);
}

} // namespace PushNotifications
