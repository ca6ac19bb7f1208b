/*
 * Keeps the application's facts in writable static strings and records each requested link in one
 * list shared by OpenURL, OpenedURLs and Reset. Reset works out the version and platform again
 * with the same helpers that gave their starting values.
 */
#include "platform/device/Application.h"

#include "platform/core/Debug.h"

namespace engine {
namespace {

std::string DefaultVersion() {
#ifdef CINEMA_APP_VERSION
    return CINEMA_APP_VERSION;
#else
    return "1.0.0";
#endif
}

std::string PlatformName() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

// The reference OpenedURLs passes on is this live list: later links appear in it and Reset empties
// it.
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

} // namespace

std::string Application::version = DefaultVersion();
std::string Application::platform = PlatformName();

void Application::OpenURL(std::string_view url) {
    if (url.empty()) {
        Debug::LogWarning("Application.OpenURL: refused an empty link");
        return;
    }
    Debug::Log("Application.OpenURL: " + std::string(url));
    Opened().emplace_back(url);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return Opened();
}

void Application::Reset() {
    version = DefaultVersion();
    isEditor = false;
    isPlaying = true;
    platform = PlatformName();
    Opened().clear();
}

} // namespace engine
