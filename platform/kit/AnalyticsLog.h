#pragma once
// LocalKit's analytics sink: one JSON line per event appended to a file in the persistent-data
// folder (analytics.jsonl by default), so a desktop run leaves a record a script can read:
//
//     {"name":"missionStarted","params":{"missionID":3,"cinemaName":"Downtown"},"t":12.5}
//
// Parameters keep the game's order; "t" is the real time of the event in seconds since start.

#include "platform/kit/PublisherKit.h"

#include <cstdio>
#include <string>

namespace engine {

class AnalyticsLog {
public:
    AnalyticsLog() = default;
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Opens `path` for appending (creating it). False with a logged error.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Appends one line and flushes it. False when nothing is open or the write fails (logged the
    // first time only, so a full disk does not flood the log).
    bool Append(const std::string& name, const AnalyticsParams& params, double realtime);

    // The JSON text of one event, without the line break. A repeated key keeps its first place
    // with the last value; invalid UTF-8 becomes U+FFFD; NaN and infinities become null.
    static std::string Line(const std::string& name, const AnalyticsParams& params, double realtime);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failureReported_ = false;
};

} // namespace engine
