#pragma once
// The table of translated texts of the current language, for the whole run. One text resource
// per language ("localization/<Language>"), English as the fallback. Lines hold a key and a text
// split at the first tab or '='; screens look texts up by number. So far the lookup and the
// language load; the labels, the stored language choice and the switch grow here.
//
// Main thread only.

#include <map>
#include <string>
#include <string_view>

class Locale {
public:
    Locale() = delete;

    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";

    // The text under the id's decimal form with each "\n" pair turned into a line break; "no key"
    // when the table has no such entry (also before any language was loaded).
    static std::string TranslatedText(int id);

    static const std::string& CurrentLanguage() { return currentLanguage; }
    // Loads a language: a name empty after trimming is ignored. A missing resource falls back to
    // English with the warning "Missing locale '<name>', loading English."; when English is
    // missing too, the error "Locale Language 'English' not found!" and the table stays as it was.
    static void SetCurrentLanguage(std::string_view name);

private:
    static void LoadTable(std::string_view text);

    static inline std::string currentLanguage;
    static inline bool currentLanguageFileHasBeenFound = false;
    static inline std::map<std::string, std::string, std::less<>> CurrentLanguageStrings;
};
