#pragma once
// Facts about the running application and the one outward action the game takes: opening a
// link (store page, privacy pages, feedback mail). The desktop build never opens anything; it
// logs the link and records it, so tests can assert where the game wanted to send the player.
//
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    // The version text shown to the player and stored with saves. Default: the compile definition
    // CINEMA_APP_VERSION when given, else "1.0.0".
    static std::string version;
    // Whether the game runs inside an editor; never in this build.
    static inline bool isEditor = false;
    // Whether the game itself runs; false while the editor tools (cinema-tools) work on level files.
    static inline bool isPlaying = true;
    // The platform's name: "Linux", "Windows" or "macOS" from the build target.
    static std::string platform;

    // Logs "Application.OpenURL: <url>" and records the link. An empty link is refused with a warning.
    static void OpenURL(std::string_view url);
    // The links opened so far, oldest first.
    static const std::vector<std::string>& OpenedURLs();

    // Back to the defaults, nothing recorded.
    static void Reset();
};

} // namespace engine
