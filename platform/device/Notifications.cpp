/*
 * Holds the channels, schedule and permission state in one static object that every method works
 * on. Scheduling needs a registered channel and only stores an entry; requesting permission only
 * queues an answer. Both then make sure the engine has the system that calls DispatchAnswers and
 * PostDue each frame, where permission changes and due entries are marked posted. Posted entries
 * stay in the list until cancelled, replaced or reset.
 */
#include "platform/device/Notifications.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/device/NotificationSystem.h"
#include "platform/kit/KitQueue.h"
#include "platform/services/Clock.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct NotificationState {
    std::map<std::string, NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    NotificationPermission permission = NotificationPermission::NotDetermined;
    bool permissionAnswer = true;
    std::optional<NotificationDef> launchedFrom;
    KitQueue answers;
};

NotificationState& State() {
    static NotificationState state;
    return state;
}

// Without a current engine nothing is installed and the request or entry simply waits:
// DispatchAnswers and PostDue must then be called directly, or a later Schedule or
// RequestPermission made once an engine exists.
void EnsureSystem() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->System<NotificationSystem>();
    }
}

// Fire times may be local or UTC, so both the due test and the sort go through this to compare
// them on one scale.
DateTime AsUtc(const DateTime& time) {
    return time.Kind() == DateTimeKind::Utc ? time : time.ToUniversalTime();
}

} // namespace

bool Notifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Debug::LogWarning("Notifications: refused a channel without an id");
        return false;
    }
    State().channels[channel.id] = channel;
    return true;
}

bool Notifications::RegisterChannel(const std::string& id, const std::string& name,
                                    NotificationImportance importance, const std::string& description) {
    NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.importance = importance;
    channel.description = description;
    return RegisterChannel(channel);
}

// The pointer refers to the map's own entry. It survives the registration of other channels and
// shows the new values when its id is registered again, but Reset ends its life.
const NotificationChannel* Notifications::FindChannel(const std::string& id) {
    const auto& channels = State().channels;
    auto it = channels.find(id);
    return it == channels.end() ? nullptr : &it->second;
}

NotificationPermission Notifications::Permission() {
    return State().permission;
}

void Notifications::RequestPermission(std::function<void(bool granted)> onAnswer) {
    NotificationState& state = State();
    // The answer is fixed at the time of the request, so a SetPermissionAnswer call made before
    // delivery affects only later requests.
    const bool granted = state.permissionAnswer;
    state.answers.Post(0.0f, [granted, onAnswer = std::move(onAnswer)] {
        // Set before the callback runs, so a callback that reads Permission() sees the new answer.
        State().permission = granted ? NotificationPermission::Granted : NotificationPermission::Denied;
        if (onAnswer) {
            onAnswer(granted);
        }
    });
    EnsureSystem();
}

void Notifications::SetPermissionAnswer(bool granted) {
    State().permissionAnswer = granted;
}

bool Notifications::Schedule(const NotificationDef& notification) {
    NotificationState& state = State();
    if (state.channels.find(notification.channel) == state.channels.end()) {
        Debug::LogWarning("Notifications: the channel \"" + notification.channel + "\" is not registered; " +
                          "notification " + std::to_string(notification.id) + " is not scheduled");
        return false;
    }
    auto it =
        std::find_if(state.scheduled.begin(), state.scheduled.end(),
                     [&](const ScheduledNotification& s) { return s.notification.id == notification.id; });
    // Assigning in place keeps the entry's position, and the fresh false flag matters because
    // PostDue skips entries already posted.
    if (it != state.scheduled.end()) {
        *it = ScheduledNotification{notification, false};
    } else {
        state.scheduled.push_back(ScheduledNotification{notification, false});
    }
    // The desktop shows nothing while the game is away; the log is where the schedule can be seen.
    Debug::Log("Notifications: scheduled " + std::to_string(notification.id) + " \"" + notification.title +
               "\" for " + notification.fireTime.ToInvariantString());
    EnsureSystem();
    return true;
}

bool Notifications::Schedule(int32_t id, const std::string& title, const std::string& text, DateTime fireTime,
                             const std::string& channel) {
    NotificationDef notification;
    notification.id = id;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.channel = channel;
    return Schedule(notification);
}

void Notifications::Cancel(int32_t id) {
    std::erase_if(State().scheduled,
                  [id](const ScheduledNotification& s) { return s.notification.id == id; });
}

void Notifications::CancelAll() {
    // Logged before the clear because the count comes from the list; it includes entries already
    // posted.
    Debug::Log("Notifications: cancelled all (" + std::to_string(State().scheduled.size()) + ")");
    State().scheduled.clear();
}

// This is the live list: scheduling can reallocate it and cancelling shifts its entries, so don't
// keep pointers to elements across those calls.
const std::vector<ScheduledNotification>& Notifications::Scheduled() {
    return State().scheduled;
}

std::optional<NotificationDef> Notifications::LaunchedFrom() {
    return State().launchedFrom;
}

void Notifications::SetLaunchedFrom(std::optional<NotificationDef> notification) {
    State().launchedFrom = std::move(notification);
}

int Notifications::PostDue() {
    NotificationState& state = State();
    const DateTime now = Clock::UtcNow();
    // These pointers lead into the schedule itself, so no entry may be added or removed until the
    // last loop is done.
    std::vector<ScheduledNotification*> due;
    for (ScheduledNotification& s : state.scheduled) {
        // A fire time equal to now already counts as due, and the posted flag keeps an entry from
        // being shown again on the next frame.
        if (!s.posted && AsUtc(s.notification.fireTime) <= now) {
            due.push_back(&s);
        }
    }
    // The stable sort keeps scheduling order for equal times. Entries for 10:00, 9:00 and 10:00,
    // checked at 10:00, post as second, first, third, and the result is 3.
    std::stable_sort(due.begin(), due.end(),
                     [](const ScheduledNotification* a, const ScheduledNotification* b) {
                         return AsUtc(a->notification.fireTime) < AsUtc(b->notification.fireTime);
                     });
    for (ScheduledNotification* s : due) {
        s->posted = true;
        Debug::Log("Notification posted: " + s->notification.title);
    }
    return static_cast<int>(due.size());
}

void Notifications::DispatchAnswers() {
    State().answers.DispatchDue();
}

void Notifications::Reset() {
    NotificationState& state = State();
    state.channels.clear();
    state.scheduled.clear();
    state.permission = NotificationPermission::NotDetermined;
    state.permissionAnswer = true;
    state.launchedFrom.reset();
    // Waiting answers must go too, or a request made before the reset would still change the
    // permission afterwards.
    state.answers.Clear();
}

} // namespace engine
