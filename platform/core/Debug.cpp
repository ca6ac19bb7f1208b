/*
 * Sends log messages to the live captures and, if echo is on, to stderr. Captures receive the text
 * as written, while the echoed copy has its rich-text tags turned into ANSI codes or dropped,
 * depending on the echo style. The echo settings and the list of captures are shared by the whole
 * process and have no locking. A capture collects from its construction to its destruction, and
 * its queries search only what it collected.
 */
#include "platform/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

bool g_echo = true;
EchoStyle g_style = EchoStyle::Auto;

EchoStyle Resolve(EchoStyle style) {
    if (style != EchoStyle::Auto) return style;
    // Detected once, on first need; later changes to the environment have no effect. NO_COLOR
    // counts even when set to an empty value, and a missing TERM does not rule colour out.
    static const EchoStyle detected = [] {
        const char* term = std::getenv("TERM");
        const bool colours = ::isatty(::fileno(stderr)) && !std::getenv("NO_COLOR") &&
                             !(term && std::strcmp(term, "dumb") == 0);
        return colours ? EchoStyle::Colour : EchoStyle::Plain;
    }();
    return detected;
}

// The ANSI foreground of a rich-text colour: a name of the rich-text set or #RRGGBB[AA].
std::string AnsiColour(std::string_view value) {
    struct Named {
        const char* name;
        const char* rgb;
    };
    static const Named kNames[] = {
        {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},   {"cyan", "00ffff"},
        {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},   {"grey", "808080"},
        {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"},
        {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},  {"purple", "800080"},
        {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},    {"white", "ffffff"},
        {"yellow", "ffff00"},
    };
    std::string hex;
    if (!value.empty() && value.front() == '#') {
        hex = std::string(value.substr(1));
    } else {
        for (const Named& n : kNames) {
            if (value == n.name) hex = n.rgb;
        }
    }
    // Unknown names leave hex empty and end here. Eight digits are accepted, but the last two, the
    // alpha, are not read.
    if (hex.size() != 6 && hex.size() != 8) return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        const std::string pair = hex.substr(static_cast<size_t>(i) * 2, 2);
        rgb[i] = static_cast<int>(std::strtol(pair.c_str(), &end, 16));
        // strtol stops at the first character that is no hex digit, so "0g" ends one short and the
        // colour is refused. For orange, ffa500 gives 255, 165 and 0.
        if (end != pair.c_str() + 2) return {};
    }
    return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
           std::to_string(rgb[2]) + "m";
}
std::vector<LogCapture*>& Captures() {
    // Created on first use, so even a capture that is a static object in another source file finds
    // the list ready.
    static std::vector<LogCapture*> captures;
    return captures;
}

} // namespace

void Debug::Write(LogType type, std::string_view text) {
    // Runs before the echo test, so captures fill up with echo off too.
    for (LogCapture* capture : Captures()) {
        capture->entries_.push_back(LogEntry{type, std::string(text)});
    }
    if (g_echo) {
        const char* prefix = type == LogType::Error     ? "[error] "
                             : type == LogType::Warning ? "[warning] "
                                                        : "";
        const std::string shown = EchoText(text, Resolve(g_style));
        std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
    }
}

std::string Debug::EchoText(std::string_view text, EchoStyle style) {
    if (style == EchoStyle::Verbatim || text.find('<') == std::string_view::npos) return std::string(text);
    // Any style other than Colour strips the known tags without writing codes, including Auto if
    // it is passed in directly.
    const bool colour = style == EchoStyle::Colour;
    std::string out;
    out.reserve(text.size());
    std::vector<std::string> colours; // open colour tags, innermost last
    bool styled = false;
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        std::string code;
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
            code = AnsiColour(tag.substr(6));
            known = !code.empty();
            if (known) colours.push_back(code);
        } else if (tag == "/color") {
            if (!colours.empty()) colours.pop_back();
            // Terminals do not nest colours, so closing one writes the enclosing colour again: in
            // "<color=red>a<color=blue>b</color>c", red is sent once more before "c". With none
            // left open, 39 restores the default foreground.
            code = colours.empty() ? "\x1b[39m" : colours.back();
        } else if (tag == "b") {
            code = "\x1b[1m";
        } else if (tag == "/b") {
            code = "\x1b[22m";
        } else if (tag == "i") {
            code = "\x1b[3m";
        } else if (tag == "/i") {
            code = "\x1b[23m";
        } else if (!(tag.rfind("size=", 0) == 0 || tag == "/size")) {
            // Size tags stay known with an empty code, so they vanish from the output in both
            // styles.
            known = false;
        }
        if (!known) {
            // Not a rich-text tag ("<none>", "a < b > c"): the text stays.
            out += text[i++];
            continue;
        }
        if (colour && !code.empty()) {
            out += code;
            styled = true;
        }
        i = close + 1;
    }
    // Keeps a tag that was never closed from styling whatever the terminal shows next.
    if (styled) out += "\x1b[0m";
    return out;
}

void Debug::SetEchoStyle(EchoStyle style) {
    g_style = style;
}

void Debug::Log(std::string_view text) {
    Write(LogType::Log, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogType::Error, text);
}
void Debug::SetEcho(bool echo) {
    g_echo = echo;
}
bool Debug::Echo() {
    return g_echo;
}

LogCapture::LogCapture() {
    // The list holds the plain address, so the capture must stay where it is until its destructor
    // takes it out.
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

int LogCapture::Count(std::string_view text) const {
    // Compares the whole text, tags included and without the echo prefix; ContainsFragment is the
    // one for partial matches.
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; }));
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

int LogCapture::CountOfType(LogType type) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

} // namespace engine
