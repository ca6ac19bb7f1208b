#pragma once
// Facts about the device the game reads (language, network, screen orientation) and the screen
// sleep setting it writes. On the desktop they are plain settable values, so tests and the debug
// menu can put the game on a device without network or in another language.
//
// Main thread only.

#include "platform/device/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

const char* NetworkReachabilityName(NetworkReachability reachability);
const char* ScreenOrientationName(ScreenOrientation orientation);

class Device {
public:
    static inline NetworkReachability internetReachability =
        NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

    // The device language: the one set by SetLanguage, else the one of the environment's locale
    // (LocaleFromEnvironment).
    static SystemLanguage Language();
    // nullopt goes back to the environment.
    static void SetLanguage(std::optional<SystemLanguage> language);

    // The locale text that decides the language: the first entry of LANGUAGE (a ':' list), else
    // LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty; "" when none is.
    static std::string LocaleFromEnvironment();
    // "de_DE.UTF-8", "de-AT", "pt_BR@euro" and "zh_Hant_TW" give German, German, Portuguese and
    // ChineseTraditional; the language code is not case-sensitive. "C" and "POSIX" (the
    // untranslated program texts) give English; an empty or unlisted code gives Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // Percent-encodes every byte outside the unreserved characters A-Z a-z 0-9 - . _ ~ as %XX
    // (upper-case hex of the UTF-8 bytes), the form of data inside a URI.
    static std::string EscapeDataString(std::string_view text);
    // "mailto:<address>?subject=<subject escaped>&body=<body escaped>". The address is taken as
    // it is (it comes from the game's configuration).
    static std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);

    // The system's API level from its build information, or nullopt with the reason in `error`
    // when it cannot be read. The desktop has no such information unless SetApiLevel gave one.
    static std::optional<int> ApiLevel(std::string* error = nullptr);
    // nullopt: unknown again.
    static void SetApiLevel(std::optional<int> level);

    // Back to the defaults above, the language from the environment, the API level unknown.
    static void Reset();
};

} // namespace engine
