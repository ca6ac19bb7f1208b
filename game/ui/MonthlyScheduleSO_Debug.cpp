// The schedule's developer reports; nothing in the game calls them.

#include "game/ui/MonthlyScheduleSO.h"
#include "game/ui/NotificationHelper.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/Debug.h"
#include "platform/services/Files.h"

#include <string>

using engine::Debug;
using PushNotifications::NotificationHelper;

namespace {

// Falls back to the raw date fields when they form no valid date, so a report line still
// identifies its entry.
std::string Minute(const FixedNotificationEntry& entry) {
    const auto d = entry.fireDate();
    return d ? d->ToString("yyyy-MM-dd HH:mm") : entry.FieldsText();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Uses the real game conditions, so the report shows what would be posted now. Reserves are drawn
// anew on each call, so two reports in a row may differ in the entries that stand in.
void MonthlyScheduleSO::DebugScheduledNotifications(bool includePast) {
    const std::vector<FixedNotificationEntry> list = GenerateScheduledNotifications(includePast);
    if (list.empty()) {
        Debug::LogWarning("🔔 Нет уведомлений для отображения.");
        return;
    }
    std::string report =
        "🔔 Список запланированных уведомлений (всего " + std::to_string(list.size()) + "):\n";
    for (size_t i = 0; i < list.size(); ++i) {
        const NotificationSetData& t = list[i].template_;
        report += "--- Уведомление #" + std::to_string(i + 1) + " ---\n";
        report += "📅 Дата и время: " + Minute(list[i]) + "\n";
        report += "🆔 Notification ID: " + std::to_string(t.notificationId) + "\n";
        report += "📝 Content ID: " + std::to_string(t.contentId) + " (" +
                  NotificationHelper::Title(t.contentId) + ")\n";
        report += "📢 Тип: " + NotificationTypeName(t.notificationType) + "\n";
        report += "📷 Иконка: " + t.smallIcon + "\n";
        // The line appears for every celebrity template; one without a celebrity set gets a blank
        // name instead of a null dereference.
        if (t.IsCelebrity())
            report += "👤 Celebrity: " + (t.celebrityData() ? t.celebrityData()->name : "") + "\n";
        report += "\n";
    }
    Debug::Log(report);
}

void MonthlyScheduleSO::DebugAllLocalCombinations() {
    if (_entries.empty()) {
        Debug::LogWarning("🔔 Нет записей в _entries для отладки.");
        return;
    }
    // Without reserves, entries of closed features would just vanish from the lists, so the
    // comparison between combinations is not attempted.
    if (_scheduleEntriesReserve.empty()) {
        Debug::LogWarning("🔔 Нет записей в _scheduleEntriesReserve для резервных уведомлений.");
        return;
    }
    std::string report = "🔧 Debug All Local Combinations (без includePast):\n\n";
    int number = 0;
    // The innermost flag changes fastest, so the number follows from the flags: 1 + 4*boss +
    // 2*celebrity + minTask. Boss and minTask on with celebrity off gives 1 + 4 + 0 + 1 = 6.
    for (const bool boss : {false, true}) {
        for (const bool celebrity : {false, true}) {
            for (const bool minTask : {false, true}) {
                ++number;
                report += "=== Комбинация #" + std::to_string(number) + ": BossKey=" + Flag(boss) +
                          ", CelebrityOpen=" + Flag(celebrity) + ", IsMinTask=" + Flag(minTask) + " ===\n";
                // The braces fill Conditions by position, so their order must follow the struct's
                // fields. Passing the flags in leaves the stored game state untouched. Past
                // entries are left out, and an entry with an invalid date or a future one with an
                // invalid type logs its error again in each of the eight rounds.
                const std::vector<FixedNotificationEntry> list =
                    Generate(false, {boss, celebrity, minTask}, true);
                if (list.empty()) {
                    report += "  → Результат: ПУСТОЙ список.\n";
                } else {
                    report += "  → Всего уведомлений: " + std::to_string(list.size()) + "\n";
                    for (size_t i = 0; i < list.size(); ++i) {
                        const NotificationSetData& t = list[i].template_;
                        report += "    " + std::to_string(i + 1) + ". " + Minute(list[i]) +
                                  " | Type=" + NotificationTypeName(t.notificationType) +
                                  " | ID=" + std::to_string(t.notificationId) +
                                  " | ContentID=" + std::to_string(t.contentId) + "\n";
                    }
                }
                report += "\n";
            }
        }
    }
    // Logged before the file is attempted, so the report is still available when writing fails.
    Debug::Log(report);
    const std::optional<std::string> path = engine::Files::ResolveInPersistent("DebugScheduleLog.txt");
    // A missing folder short-circuits the write; the message below tests `path` again to tell the
    // two failures apart.
    if (!path || !engine::Files::WriteText(*path, report)) {
        Debug::LogError(std::string("Ошибка при записи Debug-файла: ") +
                        (path ? "cannot write " + *path : "no persistent-data folder"));
        return;
    }
    Debug::Log("🔔 Debug log сохранён в файл: " + *path);
}
