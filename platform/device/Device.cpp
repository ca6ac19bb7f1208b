/*
 * Answers the game's questions about the device from values set by hand, falling back to the
 * process environment for the language. A language lookup takes the override if there is one;
 * otherwise it picks a locale text, cuts it down to a lower-case code and looks that up in a
 * table, with Chinese decided separately by script or region. The link helpers are independent of
 * this state and build percent-encoded text.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// Empty means no override, which differs from an override of SystemLanguage::Unknown: that one is
// returned as it is and the environment is not read.
std::optional<SystemLanguage> g_language; // set by SetLanguage
std::optional<int> g_apiLevel;            // set by SetApiLevel

struct CodeLanguage {
    const char* code;
    SystemLanguage language;
};

// ISO 639 codes (and the older ones some systems still report) of the listed languages.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes above 0x7F become where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Chinese is told apart by script first ("zh_Hant_HK"), then by region ("zh_TW").
SystemLanguage ChineseVariant(const std::string& rest) {
    // Splits on '_': "hant_hk" gives "hant" and "hk". At the last part find returns npos, min
    // turns that into the size, and start then passes the size and ends the loop. An empty rest
    // gives one empty part, which matches nothing below.
    std::vector<std::string> parts;
    for (size_t start = 0; start <= rest.size();) {
        const size_t end = std::min(rest.find('_', start), rest.size());
        parts.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    // This pass must finish before regions are looked at, so that "hans_hk" is Simplified although
    // "hk" alone means Traditional.
    for (const std::string& part : parts) {
        if (part == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        if (part == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
    }
    for (const std::string& part : parts) {
        if (part == "tw" || part == "hk" || part == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
    }
    // Plain "zh" and regions not listed above, such as "cn" or "sg", end here.
    return SystemLanguage::ChineseSimplified;
}

// Compares with ASCII ranges, so the C locale has no influence and the bytes of multi-byte UTF-8
// characters are never unreserved.
bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// An unset variable and an empty one both come back as "", so callers need only one test to move
// on to the next source.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

const char* NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only when the value is not one of the enumerators, for example after a cast from an
    // integer.
    return "NotReachable";
}

const char* ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Unknown:
        return "Unknown";
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    return "Unknown";
}

SystemLanguage Device::Language() {
    if (g_language) {
        return *g_language;
    }
    return LanguageFromLocale(LocaleFromEnvironment());
}

void Device::SetLanguage(std::optional<SystemLanguage> language) {
    g_language = language;
}

std::string Device::LocaleFromEnvironment() {
    const std::string list = Env("LANGUAGE");
    // "de:en" gives "de"; without a ':' find returns npos and the whole text is taken. A list
    // starting with ':' gives an empty first entry, so the variables below decide.
    const std::string first = list.substr(0, list.find(':'));
    if (!first.empty()) {
        return first;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(name);
        if (!value.empty()) {
            return value;
        }
    }
    return "";
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // Drop the code set and modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Compared before lower-casing, so only these exact spellings count. "C.UTF-8" also matches,
    // because its code set is already cut off.
    if (base == "C" || base == "POSIX") {
        return SystemLanguage::English;
    }
    std::string lower = Lower(base);
    for (char& c : lower) {
        if (c == '-') {
            c = '_';
        }
    }
    const size_t split = lower.find('_');
    const std::string code = lower.substr(0, split);
    // The npos case needs its own branch: npos + 1 wraps to 0, and the whole text would become the
    // rest. "pt" gives code "pt" and an empty rest; "pt_br" gives "pt" and "br".
    const std::string rest = split == std::string::npos ? std::string() : lower.substr(split + 1);
    if (code == "zh") {
        return ChineseVariant(rest);
    }
    // The whole code must match, so "fil" is Unknown and is not taken for "fi".
    for (const CodeLanguage& entry : kCodes) {
        if (code == entry.code) {
            return entry.language;
        }
    }
    return SystemLanguage::Unknown;
}

std::string Device::EscapeDataString(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Working on the unsigned value keeps both table indexes within 0 to 15; a negative char
        // would shift to a negative index. Byte 0xC3 gives "%C3" and a space, 0x20, gives "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string Device::MailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
    // Escaping keeps the text inside its own field: a '&' in the subject becomes "%26" and cannot
    // begin another parameter.
    return "mailto:" + std::string(address) + "?subject=" + EscapeDataString(subject) +
           "&body=" + EscapeDataString(body);
}

std::optional<int> Device::ApiLevel(std::string* error) {
    // The error text is written only when no level is set; with a level, the caller's string keeps
    // what it held.
    if (!g_apiLevel && error) *error = "no system build information on this platform";
    return g_apiLevel;
}

void Device::SetApiLevel(std::optional<int> level) {
    g_apiLevel = level;
}

void Device::Reset() {
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    orientation = ScreenOrientation::Portrait;
    g_language.reset();
    g_apiLevel.reset();
}

} // namespace engine
