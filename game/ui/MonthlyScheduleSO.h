#pragma once
// The dated notification schedule, a configuration asset. Entries of features the player has not
// opened yet (boss competition, celebrity catalogue, collectibles and festival before task 53)
// give their date to a random reserve notification instead.
//
// Dates are local times read through engine::Clock; draws go through engine::Random.

#include "game/ui/FixedNotificationEntry.h"
#include "platform/level/Asset.h"

#include <optional>
#include <string>
#include <vector>

class MonthlyScheduleSO : public engine::Asset {
public:
    // Feature tests the list depends on; the developer report assumes them instead of reading them.
    struct Conditions {
        bool bossKey = false;       // "EnabledBossCompetitionButton" is stored
        bool celebrityOpen = false; // the celebrity catalogue has been shown
        bool minTask = false;       // the unsuffixed "current_task_number" is above 52
    };

    bool _debug = false; // post the fire date as the text
    std::vector<FixedNotificationEntry> _entries;
    std::vector<FixedNotificationEntry> _scheduleEntriesReserve; // only their templates are used

    bool IsDebug() const { return _debug; }
    const std::vector<FixedNotificationEntry>& Entries() const { return _entries; }
    bool IsMinTask() const;
    // The conditions as the game stands now.
    Conditions Current() const;

    // The notifications to post, in date order: entries later than now (all with includePast),
    // each a copy or a reserve entry by its type's condition. Sorts _entries by date. Entries
    // with an invalid date or type are skipped with an error line.
    std::vector<FixedNotificationEntry> GenerateScheduledNotifications(bool includePast);
    // A copy of a random reserve entry dated `fireDate`; nullopt when the reserve list is empty.
    std::optional<FixedNotificationEntry> GetRandomReserveEntry(const engine::DateTime& fireDate) const;
    // The first of GenerateScheduledNotifications(true) at the minute of `fireDate`.
    std::optional<FixedNotificationEntry> GetEntryByFireDate(const engine::DateTime& fireDate);

    // Developer reports: the list to post as one log message, and the list under every combination
    // of the three conditions, logged and written to "DebugScheduleLog.txt" in the
    // persistent-data folder.
    void DebugScheduledNotifications(bool includePast);
    void DebugAllLocalCombinations();

private:
    // `reportWording`: the developer report's generation, which words invalid types its own way.
    std::vector<FixedNotificationEntry> Generate(bool includePast, const Conditions& conditions,
                                                 bool reportWording);
    void SortEntries();
};

// Two fire dates are the same notification time when they agree to the minute.
bool SameMinute(const engine::DateTime& a, const engine::DateTime& b);
