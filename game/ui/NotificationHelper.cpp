/*
 * Cuts translated notification texts into title and body; the text is fetched and split again on
 * each call, with nothing cached.
 */
#include "game/ui/NotificationHelper.h"

#include "game/ui/Locale.h"
#include "game/venue/CelebrityData.h"

#include <string_view>
#include <vector>

namespace PushNotifications {
namespace {

// The UTF-8 form takes two bytes, so Split advances by the sign's size, not by one.
constexpr std::string_view kSectionSign = "\xC2\xA7";

// Returns at least one part, even without a sign, which lets callers use the first unchecked.
// "A§B§C" gives A, B and C, and Text picks B.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(kSectionSign, start);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + kSectionSign.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::string NotificationHelper::Title(int id) {
    return Split(Locale::TranslatedText(id)).front();
}

std::string NotificationHelper::Text(int id) {
    const std::vector<std::string> parts = Split(Locale::TranslatedText(id));
    return parts.size() > 1 ? parts[1] : parts[0];
}

std::string NotificationHelper::EditedTitle(const FixedNotificationEntry& entry) {
    const NotificationSetData& t = entry.template_;
    std::string title = Title(t.contentId);
    if (t.IsCelebrity() && t.celebrityData())
        title = Locale::TranslatedText(t.celebrityData()->localizationId) + " " + title;
    return title;
}

} // namespace PushNotifications
