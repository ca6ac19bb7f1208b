#pragma once
// Command line of `cinema`.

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
    // The seed of every random draw; fixed by default, so a headless run repeats exactly.
    uint32_t seed = kDefaultSeed;
    static constexpr uint32_t kDefaultSeed = 1;
};

// Parses argv; returns false with `error` for an unknown option or a bad value.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* Usage();

} // namespace app
