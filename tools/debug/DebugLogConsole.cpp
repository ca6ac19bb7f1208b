/*
 * Moves captured log entries into a bounded queue each frame, on every read and once more before
 * the capture is released.
 */
#include "tools/debug/DebugLogConsole.h"

#include <algorithm>

namespace Other::VelmoraDebug {

DebugLogConsole::~DebugLogConsole() {
    if (counted_) --liveCount_;
}

void DebugLogConsole::Awake() {
    if (!capture_) capture_ = std::make_unique<engine::LogCapture>();
    if (!counted_) ++liveCount_;
    counted_ = true;
}

void DebugLogConsole::OnDestroy() {
    Collect();
    capture_.reset();
    // The flag makes sure a console is subtracted once, whether OnDestroy or the destructor comes
    // first.
    if (counted_) --liveCount_;
    counted_ = false;
}

const std::deque<engine::LogEntry>& DebugLogConsole::Lines() {
    Collect();
    return lines_;
}

void DebugLogConsole::Update() {
    Collect();
}

void DebugLogConsole::Collect() {
    if (!capture_) return;
    for (const engine::LogEntry& entry : capture_->Entries())
        lines_.push_back(entry);
    // Cleared after copying, or the next call would add the same entries again.
    capture_->Clear();
    const size_t keep = static_cast<size_t>(std::max(1, maxLines));
    while (lines_.size() > keep)
        lines_.pop_front();
}

} // namespace Other::VelmoraDebug
