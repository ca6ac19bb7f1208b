#pragma once
// Command line of `cinema`.

#include "platform/services/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool bot = false;      // the scripted player plays (headless)
    float seconds = -1.0f; // game seconds to run; < 0 runs until quit
    std::optional<std::string> dataDir;
    std::optional<std::string> saveDir;
    std::optional<std::string> screenshot; // the window's last frame as a PNG
    std::optional<std::string> level;      // the level the boot loads instead of the stored cinema
    // The local date-time the wall clock starts at (it runs on from there); the machine's clock
    // when absent. Reaches the next day's quests or an evening hour within one run.
    std::optional<engine::DateTime> clock;
    // The seed of every random draw; fixed by default, so a headless run repeats exactly.
    uint32_t seed = kDefaultSeed;
    static constexpr uint32_t kDefaultSeed = 1;
};

// Parses argv; returns false with `error` for an unknown option or a bad value.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* Usage();

// "yyyy-MM-ddTHH:mm" or "yyyy-MM-ddTHH:mm:ss" (a space may stand for the T), as local time;
// nothing for any other text or an impossible date.
std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text);
// Moves the engine's wall clock so that its local time reads `local` now; it runs on from there.
void StartClockAt(const engine::DateTime& local);

} // namespace app
