#pragma once
// The table of translated texts of the current language, for the whole run (it survives level
// loads). One text resource per language, "localization/<Language>" (data/localization/
// <Language>.txt), English as the fallback. The table stays empty, and every lookup answers
// "no key", until the first label starts (LocalizeBase) or a language is chosen.
//
// Resource format: lines end with CR LF, LF CR or LF (a lone CR stays inside the line); a line is
// a key and a text split at its first tab or '=' (later ones belong to the text), both trimmed of
// white space; lines without a separator are skipped, and of repeated keys the first line stays.
// Screens look texts up by number (the key is its decimal form); the two characters '\' 'n' in a
// text become a line break when the text is handed out by TranslatedText.
//
// Main thread only.

#include "platform/device/SystemLanguage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The platform's numbering of device languages: the number is what "locale" keeps, the value's
// name is the name of the language's text resource.
using Language = engine::SystemLanguage;

class Locale {
public:
    Locale() = delete;

    static constexpr const char* STR_LOCALIZATION_KEY = "locale";
    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";
    static constexpr const char* kNoKey = "no key";

    // The text under the id's decimal form with each "\n" pair turned into a line break; "no key"
    // when the table has no such entry (also before any language was loaded).
    static std::string TranslatedText(int id);
    // The table's text for `key` as stored ("\n" pairs kept); null when the key is missing.
    static const std::string* Find(std::string_view key);

    static const std::string& CurrentLanguage() { return currentLanguage; }
    // Loads a language by name. A name empty after trimming is ignored. A missing resource falls
    // back to English with the warning "Missing locale '<name>', loading English."; when English
    // is missing too, the error "Locale Language 'English' not found!" and the table stays as it
    // was. Does not touch the stored choice (see SetPlayerLanguage).
    static void SetCurrentLanguage(std::string_view name);

    // The language kept under "locale"; the device's language when the key is absent.
    static Language PlayerLanguage();
    // Stores the language's number under "locale" and flushes the preference store.
    static void SetPlayerLanguage(Language language);

    // The resource name of a language: its value's name ("German"), or its decimal digits for a
    // number outside the numbering (such a resource does not exist, so English gets loaded).
    static std::string LanguageName(Language language);

    // Whether the saved language has been applied in this run (by the first label that started).
    static bool CurrentLanguageHasBeenSet() { return currentLanguageHasBeenSet; }
    static void SetCurrentLanguageHasBeenSet(bool value) { currentLanguageHasBeenSet = value; }
    // Whether any text resource has been loaded in this run.
    static bool CurrentLanguageFileHasBeenFound() { return currentLanguageFileHasBeenFound; }
    static size_t Count() { return CurrentLanguageStrings.size(); }
    // Changes whenever the table of texts may have changed (a language loaded, a reset), so that
    // texts looked up once can be kept until then.
    static uint64_t Version() { return version; }

    // `text` with every '\' 'n' pair turned into a line break.
    static std::string TurnLineBreaks(std::string_view text);

    // Fills `table` from a resource's text by the format above (the table is emptied first).
    static void ParseTable(std::string_view text, std::unordered_map<std::string, std::string>& table);

    // Back to the state at the start of a run: no language, an empty table, nothing set.
    static void Reset();

private:
    static inline std::string currentLanguage;
    static inline uint64_t version = 1;
    static inline bool currentLanguageFileHasBeenFound = false;
    static inline bool currentLanguageHasBeenSet = false;
    static inline std::unordered_map<std::string, std::string> CurrentLanguageStrings;
};
