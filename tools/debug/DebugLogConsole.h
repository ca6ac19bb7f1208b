#pragma once
// The on-screen log console that developers and testers switch on: it keeps the latest engine
// log lines for the window to show. The debug menu only needs to find one in the level and to
// create one from a template. It listens to the log from the moment it wakes in the world until
// it is destroyed; a template copy kept outside the world listens to nothing.

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Other::VelmoraDebug {

class DebugLogConsole : public engine::Behaviour {
public:
    int32_t maxLines = 200; // older lines are dropped [Limit: >= 1]

    // The kept lines, oldest first (lines logged since the last frame included).
    const std::deque<engine::LogEntry>& Lines();

    ~DebugLogConsole() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Consoles woken in a world and not yet gone: while none is, nobody needs to search the
    // level for one (the search walks every object).
    static int LiveCount() { return liveCount_; }

private:
    void Collect();
    std::unique_ptr<engine::LogCapture> capture_;
    std::deque<engine::LogEntry> lines_;
    bool counted_ = false;
    static inline int liveCount_ = 0;
};

} // namespace Other::VelmoraDebug
