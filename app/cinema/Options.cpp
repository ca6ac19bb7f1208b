#include "app/cinema/Options.h"

#include <charconv>
#include <cmath>

namespace app {

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    out = Options{};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--bot") {
            out.bot = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            float s = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else if (a == "--data") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            out.screenshot = v;
        } else if (a == "--save-dir") {
            if (!value(v)) return false;
            out.saveDir = v;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

const char* Usage() {
    return "usage: cinema [--headless] [--bot] [--seconds N] [--seed N] [--screenshot FILE.png] [--data DIR] "
           "[--save-dir DIR]\n"
           "  --headless      run without a window, as fast as possible, with a fixed frame time\n"
           "  --bot           a scripted player plays (headless), printing a summary line per game minute\n"
           "  --seconds N     stop after N seconds of game time (real seconds in a window) and print a "
           "summary\n"
           "  --seed N        seed of every random draw (default 1); a headless run with the same data,\n"
           "                  save and seed repeats exactly\n"
           "  --screenshot F  write the window's last frame to F (a PNG of the window's size)\n"
           "  --data DIR      the game data folder (default: $CINEMA_DATA, else the source tree's data/)\n"
           "  --save-dir DIR  where the save and logs go (default: the user's data folder)\n";
}

} // namespace app
