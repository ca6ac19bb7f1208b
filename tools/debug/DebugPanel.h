#pragma once
// The debug menu's screen beside the manager: what the menu's own handlers do not draw. It shows
// the user debug mode's short notice in a label, the latest lines of a live on-screen log console
// in another, and steps the task field with buttons (the screen has no typing), so the task jump
// works by clicks: step, then the manager's _SetTaskNumber.
//
// Lives on the panel (data/templates/DebugPanel.json) next to its DebugManager; every control of
// the panel calls the manager's handlers directly.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <cstdint>

class DebugManager;

namespace Other::VelmoraDebug {

class DebugLogConsole;

class DebugPanel : public engine::Behaviour {
public:
    engine::Ref<DebugManager> manager;      // empty: DebugManager::instance
    engine::Ref<engine::Text> noticeLabel;  // shown while a notice is due; optional
    engine::Ref<engine::Text> consoleLabel; // shown while a log console is live; optional
    int32_t consoleLines = 12;              // newest lines shown [Limit: >= 1]

    void LateUpdate() override;

    // Adds `delta` to the number in the task field (text that is no number counts as 0), then lets
    // the manager validate it, which keeps it between the current task and the total.
    void StepTaskNumber(int delta);

    // The manager this panel serves (null when there is none).
    DebugManager* Manager() const;

private:
    void ShowNotice(DebugManager* debug);
    void ShowConsole();

    engine::Ref<DebugLogConsole> console_;
};

} // namespace Other::VelmoraDebug
