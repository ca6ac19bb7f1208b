#include "game/ui/Locale.h"

#include "platform/core/Debug.h"
#include "platform/services/TextResources.h"

#include <optional>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string TurnLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

std::string Locale::TranslatedText(int id) {
    auto it = CurrentLanguageStrings.find(std::to_string(id));
    return it == CurrentLanguageStrings.end() ? std::string("no key") : TurnLineBreaks(it->second);
}

void Locale::SetCurrentLanguage(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    if (trimmed.empty()) return;
    currentLanguage = std::string(name);
    std::optional<std::string> text = engine::Resources::LoadText(STR_LOCALIZATION_PREFIX + currentLanguage);
    if (!text) {
        engine::Debug::LogWarning("Missing locale '" + currentLanguage + "', loading English.");
        currentLanguage = "English";
        text = engine::Resources::LoadText(STR_LOCALIZATION_PREFIX + currentLanguage);
    }
    if (!text) {
        engine::Debug::LogError("Locale Language '" + currentLanguage + "' not found!");
        return;
    }
    currentLanguageFileHasBeenFound = true;
    LoadTable(*text);
}

void Locale::LoadTable(std::string_view text) {
    CurrentLanguageStrings.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        // Line ends: CR LF, LF CR or LF; a lone CR stays inside the line.
        size_t end = pos;
        size_t next = text.size();
        while (end < text.size()) {
            if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
                next = end + 2;
                break;
            }
            if (text[end] == '\n') {
                next = end + 1 < text.size() && text[end + 1] == '\r' ? end + 2 : end + 1;
                break;
            }
            ++end;
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = next;
        const size_t split = line.find_first_of("\t=");
        if (line.empty() || split == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, split));
        const std::string_view value = Trim(line.substr(split + 1));
        CurrentLanguageStrings.emplace(std::string(key), std::string(value)); // the first line of a key stays
    }
}
