/*
 * Builds the list of notifications to post from the asset's dated entries. Each generation sorts
 * `_entries` in place, drops the unusable ones, then keeps a copy of the entry or puts a random
 * reserve on its date, depending on the Conditions it is given. The normal path takes those
 * conditions from the current game state, while the developer report supplies its own. Lookup by
 * date runs the same generation with past entries included.
 */
#include "game/ui/MonthlyScheduleSO.h"

#include "game/events/BossCompetitionManager.h"
#include "game/state/TaskUIManager.h"
#include "game/venue/CelebrityCatalog.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <algorithm>

using engine::DateTime;
using engine::Debug;

// Seconds do not count: 09:30:00 and 09:30:45 match, while 09:29:59 and 09:30:00 differ although
// one second apart.
bool SameMinute(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day() && a.Hour() == b.Hour() &&
           a.Minute() == b.Minute();
}

bool MonthlyScheduleSO::IsMinTask() const {
    // A missing key reads as 0 and so fails the test; 52 still fails, 53 is the first value that
    // passes.
    return engine::PlayerPrefs::GetInt(TaskUIManager::currentTaskStr, 0) > 52;
}

MonthlyScheduleSO::Conditions MonthlyScheduleSO::Current() const {
    Conditions c;
    c.bossKey = engine::PlayerPrefs::HasKey(BossCompetitionManager::EnabledBossCompetitionButtonKey);
    c.celebrityOpen = CelebrityCatalog::IsCelebrityOpen();
    c.minTask = IsMinTask();
    return c;
}

void MonthlyScheduleSO::SortEntries() {
    // Entries without a valid date go first; they are reported and skipped anyway.
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const FixedNotificationEntry& a, const FixedNotificationEntry& b) {
                         const auto da = a.fireDate();
                         const auto db = b.fireDate();
                         // Two undated entries must compare as equal to keep the ordering strict;
                         // the early return also guards the dereferences below.
                         if (!da || !db) return !da && db;
                         return *da < *db;
                     });
}

std::vector<FixedNotificationEntry> MonthlyScheduleSO::GenerateScheduledNotifications(bool includePast) {
    return Generate(includePast, Current(), false);
}

std::vector<FixedNotificationEntry>
MonthlyScheduleSO::Generate(bool includePast, const Conditions& conditions, bool reportWording) {
    const DateTime now = engine::Clock::Now();
    SortEntries();
    std::vector<FixedNotificationEntry> list;
    for (const FixedNotificationEntry& entry : _entries) {
        const std::optional<DateTime> d = entry.fireDate();
        if (!d) {
            Debug::LogError("Entry " + entry.FieldsText() + " has an invalid date, skipped");
            continue;
        }
        // An entry due exactly now already counts as past.
        if (!includePast && *d <= now) continue;
        const NotificationType type = entry.template_.notificationType;
        const int32_t number = static_cast<int32_t>(type);
        // The type is checked as a number before the switch, so 0 (None) never reaches it and only
        // type 3 (Regular) falls to the default and stays open.
        if (number < 1 || number > 5) {
            if (reportWording)
                Debug::LogError("Entry " + d->ToInvariantString() + " has invalid type (" +
                                std::to_string(number) + ").");
            else
                Debug::LogError("Entry " + d->ToInvariantString() + " has invalid type");
            continue;
        }
        bool open = true;
        switch (type) {
        case NotificationType::Boss:
            open = conditions.bossKey;
            break;
        case NotificationType::Celebrity:
            open = conditions.celebrityOpen;
            break;
        case NotificationType::GenericCollectables:
        case NotificationType::FilmFestival:
            open = conditions.minTask;
            break;
        default:
            break;
        }
        // A closed feature does not lose its slot: the reserve takes over the date, so list order
        // is unaffected.
        std::optional<FixedNotificationEntry> chosen =
            open ? std::optional(entry.Clone()) : GetRandomReserveEntry(*d);
        if (!chosen) continue; // no reserve to stand in
        chosen->SetFireDate(*d);
        list.push_back(std::move(*chosen));
    }
    return list;
}

std::optional<FixedNotificationEntry>
MonthlyScheduleSO::GetRandomReserveEntry(const DateTime& fireDate) const {
    if (_scheduleEntriesReserve.empty()) return std::nullopt;
    // The draw indexes the vector directly, so it must stay below size(); the empty case has to be
    // handled first.
    const int index = engine::Random::Range(0, static_cast<int>(_scheduleEntriesReserve.size()));
    FixedNotificationEntry copy = _scheduleEntriesReserve[static_cast<size_t>(index)].Clone();
    copy.SetFireDate(fireDate);
    return copy;
}

std::optional<FixedNotificationEntry> MonthlyScheduleSO::GetEntryByFireDate(const DateTime& fireDate) {
    // Matching happens after substitution, so the result can be a reserve entry. The list is a
    // temporary, which is why the match can be moved out.
    for (FixedNotificationEntry& entry : GenerateScheduledNotifications(true)) {
        const std::optional<DateTime> d = entry.fireDate();
        if (d && SameMinute(*d, fireDate)) return std::move(entry);
    }
    return std::nullopt;
}
