/*
 * Converts language numbers to names and back through one table, so a name's position in the table
 * must stay equal to its number in the enum for both directions to agree.
 */
#include "platform/device/SystemLanguage.h"

#include <array>

namespace engine {
namespace {

// Indexed by the language's number.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

} // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // A negative number would wrap to a huge size_t, so the single upper-bound check covers both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    // The match is exact and case-sensitive: "English" gives number 10, "english" gives nullopt.
    // "Unknown" is itself entry 42, so it comes back as a value.
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine
