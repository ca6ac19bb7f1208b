#pragma once
// The engine log. Texts are kept verbatim (rich-text colour tags included), so tests can assert the
// game's own log lines exactly; only the echo on standard error shows the tags as a terminal's
// colours, or leaves them out where standard error is not a terminal.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

// How echoed lines show rich-text tags (<color=orange>, <b>, <i>, <size=N>).
enum class EchoStyle {
    Auto,    // Colour on a terminal (unless NO_COLOR is set or TERM is "dumb"), else Plain
    Plain,   // tags left out
    Colour,  // tags as ANSI colours and weights
    Verbatim // tags as they are
};

struct LogEntry {
    LogType type = LogType::Log;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Whether lines are also printed to standard error (on by default; `cinema` may quiet them).
    static void SetEcho(bool echo);
    static bool Echo();
    static void SetEchoStyle(EchoStyle style);
    // `text` as the echo shows it in `style` (Auto taken as Plain).
    static std::string EchoText(std::string_view text, EchoStyle style);

private:
    static void Write(LogType type, std::string_view text);
};

// Records every log line written while it lives. Captures nest: each one sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Number of lines equal to `text` (any type).
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Whether any line contains `fragment`.
    bool ContainsFragment(std::string_view fragment) const;
    int CountOfType(LogType type) const;
    void Clear() { entries_.clear(); }

private:
    friend class Debug;
    std::vector<LogEntry> entries_;
};

} // namespace engine
