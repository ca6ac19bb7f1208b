/*
 * Turns events into single JSON lines and appends them to one file through a C stdio handle.
 * Append gets its text from Line, which is static and also serves a caller that wants the text
 * without a file. A null file_ means closed, so Open can call Close first and Append can refuse
 * early.
 */
#include "platform/kit/AnalyticsLog.h"

#include "platform/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace engine {

AnalyticsLog::~AnalyticsLog() {
    Close();
}

void AnalyticsLog::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool AnalyticsLog::Open(const std::string& path) {
    Close();
    path_ = path;
    // Each newly opened file gets its own first error report.
    failureReported_ = false;
    file_ = std::fopen(path.c_str(), "ab");
    if (file_ == nullptr) {
        Debug::LogError("LocalKit: cannot open the analytics log \"" + path + "\": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::string AnalyticsLog::Line(const std::string& name, const AnalyticsParams& params, double realtime) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = name;
    line["params"] = std::move(values);
    line["t"] = realtime;
    // The indent of -1 keeps the event on one line, and the replace handler keeps dump from
    // throwing on invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsLog::Append(const std::string& name, const AnalyticsParams& params, double realtime) {
    if (file_ == nullptr) {
        return false;
    }
    const std::string text = Line(name, params, realtime) + "\n";
    // Buffered data can still fail to reach the file after fwrite succeeds, so the flush counts
    // too.
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
    if (!written && !failureReported_) {
        failureReported_ = true;
        Debug::LogError("LocalKit: writing the analytics log \"" + path_ +
                        "\" failed: " + std::strerror(errno) + "; later failures are not reported");
    }
    return written;
}

} // namespace engine
