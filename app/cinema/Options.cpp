/*
 * Reads the game's command line into Options and turns the text of --clock into a start time for
 * the wall clock. ParseOptions goes through the words once, stops at the first bad one and hands
 * date-times to ParseLocalDateTime. The parsed time has no effect until the caller passes it to
 * StartClockAt, which shifts the engine's clock by the gap to the current time. The usage text is
 * written by hand, so a new option needs a line there as well as a branch in the parser.
 */
#include "app/cinema/Options.h"

#include "platform/services/Clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    out = Options{};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Holds `i` by reference, so taking a value also moves the loop past it. The next word is
        // taken even when it looks like an option.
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
            // The parse goes on after this, so a bad word later in the line still fails.
            out.help = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            float s = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
            // Refuses an empty value, trailing text as in "1.5s", and "nan" or "inf". Negative
            // numbers are refused too, because a negative `seconds` stands for no limit given.
            if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds, not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // The unsigned type sets the range: "4294967296" comes back as out of range, and "-1"
            // does not parse, as no minus sign is accepted.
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
        } else if (a == "--clock") {
            if (!value(v)) return false;
            out.clock = ParseLocalDateTime(v);
            if (!out.clock) {
                error = "--clock needs a local date-time like 2026-05-01T18:30, not '" + v + "'";
                return false;
            }
        } else if (a == "--level") {
            if (!value(v)) return false;
            out.level = v;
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

std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    char sep = 0;
    // `used` is stored after the minutes and again after the seconds. "2026-05-01T18:30" gives n =
    // 6 and used = 16, its full length; with ":45" added they are 7 and 19. Text left over, even a
    // lone ":" at the end, makes `used` differ from the length and is refused.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n:%2d%n", &y, &mo, &d, &sep, &h, &mi, &used,
                              &sec, &used);
    if (n < 6 || (sep != 'T' && sep != ' ') || static_cast<size_t>(used) != text.size()) return std::nullopt;
    // Only the time of day is checked here; year, month and day go to FromParts as they were read.
    if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return engine::DateTime::FromParts(y, mo, d, h, mi, sec, 0, engine::DateTimeKind::Local);
}

void StartClockAt(const engine::DateTime& local) {
    const engine::DateTime now = engine::Clock::Now();
    // Gives both times the same kind before subtracting. If the clock reads 10:00 and `local` is
    // 18:30 that day, it advances by 30600 seconds; an earlier `local` gives a negative step.
    engine::Clock::Advance((local.WithKind(now.Kind()) - now).TotalSeconds());
}

const char* Usage() {
    return "usage: cinema [--headless] [--bot] [--seconds N] [--seed N] [--screenshot FILE.png] [--data DIR] "
           "[--save-dir DIR] [--clock DATE-TIME] [--level NAME]\n"
           "  --headless      run without a window, as fast as possible, with a fixed frame time\n"
           "  --bot           a scripted player plays (headless), printing a summary line per game minute\n"
           "  --seconds N     stop after N seconds of game time (real seconds in a window) and print a "
           "summary\n"
           "  --seed N        seed of every random draw (default 1); a headless run with the same data,\n"
           "                  save, seed and --clock repeats exactly\n"
           "  --screenshot F  write the window's last frame to F (a PNG of the window's size)\n"
           "  --data DIR      the game data folder (default: $CINEMA_DATA, else the source tree's data/)\n"
           "  --save-dir DIR  where the save and logs go (default: the user's data folder)\n"
           "  --clock T       start the wall clock at local date-time T (2026-05-01T18:30[:00]); it runs\n"
           "                  on from there (daily quests, evening boosts, offers)\n"
           "  --level NAME    start in the level NAME of data/levels/build.json (a cinema such as Level_2\n"
           "                  or an event level such as Festival_1) instead of the stored cinema\n";
}

} // namespace app
