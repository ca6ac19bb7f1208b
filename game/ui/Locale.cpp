/*
 * Keeps one static table of translated texts and fills it from the current language's text
 * resource. SetCurrentLanguage loads the resource, falling back to English, and hands it to
 * ParseTable, which splits it into lines and trims keys and texts with the UTF-8 helpers. Lookups
 * read the table through TranslatedText or Find. The version number moves with each load attempt
 * and reset, so holders of looked-up texts know when to look again.
 */
#include "game/ui/Locale.h"

#include "platform/core/Debug.h"
#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/TextResources.h"

#include <optional>

namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of one well-formed UTF-8 sequence of up to three bytes, else U+FFFF (no space).
char32_t Decode(std::string_view s) {
    // Every byte after the lead must be a continuation byte; otherwise the result is U+FFFF, which
    // IsWhiteSpace rejects, so trimming stops at malformed text.
    for (size_t i = 1; i < s.size(); ++i) {
        if (!IsContinuation(s[i])) return 0xFFFF;
    }
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    switch (s.size()) {
    case 1:
        return b(0) < 0x80 ? b(0) : 0xFFFF;
    case 2:
        // The no-break space C2 A0 gives (0x02 << 6) | 0x20 = 0xA0.
        return (b(0) & 0xE0) == 0xC0 ? ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu) : 0xFFFF;
    case 3:
        // The ideographic space E3 80 80 gives 0x3 << 12 = 0x3000.
        return (b(0) & 0xF0) == 0xE0 ? ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu)
                                     : 0xFFFF;
    default:
        return 0xFFFF;
    }
}

// Sequence length judged from the lead byte alone. Stray continuation bytes also fall through to
// 4, a length Decode answers with U+FFFF.
size_t LeadLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

// White space at both ends goes, the Unicode spaces included (translators paste no-break spaces).
std::string_view Trim(std::string_view s) {
    while (!s.empty()) {
        const size_t n = LeadLength(static_cast<unsigned char>(s.front()));
        // The size test comes first: a sequence cut off by the end of the text is kept, not
        // decoded.
        if (n > s.size() || !IsWhiteSpace(Decode(s.substr(0, n)))) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        size_t start = s.size() - 1;
        // Steps back over continuation bytes to the lead of the last character, looking at four
        // bytes at most, the longest UTF-8 sequence.
        while (start > 0 && s.size() - start < 4 && IsContinuation(s[start]))
            --start;
        const std::string_view last = s.substr(start);
        // The lead must announce exactly the bytes found: 'b' followed by a stray A0 is two bytes
        // with a lead length of 1, so nothing is cut.
        if (LeadLength(static_cast<unsigned char>(last.front())) != last.size() ||
            !IsWhiteSpace(Decode(last)))
            break;
        s.remove_suffix(last.size());
    }
    return s;
}

} // namespace

std::string Locale::TranslatedText(int id) {
    // Only the plain decimal form matches: id 7 finds the key "7", not one written "07".
    const auto it = CurrentLanguageStrings.find(std::to_string(id));
    return it == CurrentLanguageStrings.end() ? std::string(kNoKey) : TurnLineBreaks(it->second);
}

const std::string* Locale::Find(std::string_view key) {
    const auto it = CurrentLanguageStrings.find(std::string(key));
    // The pointer leads into the table itself, so it must not be kept across a language load or a
    // reset, which clear the entries.
    return it == CurrentLanguageStrings.end() ? nullptr : &it->second;
}

void Locale::SetCurrentLanguage(std::string_view name) {
    if (Trim(name).empty()) return;
    // Raised before the load, so the version changes even when no resource is found and the old
    // table stays.
    ++version;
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
    ParseTable(*text, CurrentLanguageStrings);
}

Language Locale::PlayerLanguage() {
    const int32_t device = static_cast<int32_t>(engine::Device::Language());
    return static_cast<Language>(engine::PlayerPrefs::GetInt(STR_LOCALIZATION_KEY, device));
}

void Locale::SetPlayerLanguage(Language language) {
    engine::PlayerPrefs::SetInt(STR_LOCALIZATION_KEY, static_cast<int32_t>(language));
    engine::PlayerPrefs::Save();
}

std::string Locale::LanguageName(Language language) {
    const int32_t number = static_cast<int32_t>(language);
    // A stored number may lie outside the enum: -1 becomes "-1".
    if (number < 0 || number > static_cast<int32_t>(Language::Unknown)) return std::to_string(number);
    return engine::SystemLanguageName(language);
}

std::string Locale::TurnLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that is last or not followed by 'n' is copied as it is. The 'n' of a pair is
        // skipped by the extra increment.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void Locale::ParseTable(std::string_view text, std::unordered_map<std::string, std::string>& table) {
    table.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        // Line ends: CR LF, LF CR or LF, tried in that order; a lone CR stays inside the line.
        size_t end = pos;
        // Stays at the end of the text when no line end follows, so a last line without one is
        // still read and the loop ends.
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
        // Only the first separator counts: "12=Play = now" gives the key "12" and the text "Play =
        // now".
        const size_t split = line.find_first_of("\t=");
        if (split == std::string_view::npos) continue; // also every empty line
        const std::string_view key = Trim(line.substr(0, split));
        const std::string_view value = Trim(line.substr(split + 1));
        // Keys are compared after trimming, so " 12 =a" and "12=b" collide and "a" stays.
        table.emplace(std::string(key), std::string(value)); // the first line of a key stays
    }
}

void Locale::Reset() {
    // Counted on instead of set back to 1, so that texts kept from before the reset are seen as
    // out of date.
    ++version;
    currentLanguage.clear();
    currentLanguageFileHasBeenFound = false;
    currentLanguageHasBeenSet = false;
    CurrentLanguageStrings.clear();
}
