/*
 * Redraws two labels each frame from state owned elsewhere: the manager's current notice and the
 * newest lines of a live log console. The console reference is cached and looked up again only now
 * and then, while the manager is resolved on each use. Stepping the task number writes to the
 * manager's field and leaves the limits to its validation.
 */
#include "tools/debug/DebugPanel.h"

#include "lib/core/CoreUtils.h"
#include "platform/core/Find.h"
#include "platform/time/Time.h"
#include "tools/debug/DebugLogConsole.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Other::VelmoraDebug {

namespace {

// Frames between looks for a console that appeared (the level is walked each time).
constexpr int kConsoleSearchFrames = 15;

// Touches the label only on a real change, since the callers run every frame.
void Show(engine::Text& label, bool shown) {
    if (label.enabled() != shown) label.SetEnabled(shown);
}

} // namespace

DebugManager* DebugPanel::Manager() const {
    if (DebugManager* own = manager.get()) return own;
    return DebugManager::instance.get();
}

void DebugPanel::LateUpdate() {
    ShowNotice(Manager());
    ShowConsole();
}

void DebugPanel::ShowNotice(DebugManager* debug) {
    engine::Text* label = noticeLabel.get();
    if (!label) return;
    const std::optional<DebugNotice> notice = debug ? debug->CurrentNotice() : std::nullopt;
    if (notice) label->SetText(notice->text);
    Show(*label, notice.has_value());
}

void DebugPanel::ShowConsole() {
    engine::Text* label = consoleLabel.get();
    if (!label) return;
    DebugLogConsole* console = console_.get();
    // An inactive console counts as none, so its label is hidden and the search below may pick
    // another.
    if (console && !console->gameObject().activeInHierarchy()) console = nullptr;
    // The live count is a cheap test that avoids walking the level when no console exists;
    // otherwise the search runs on frames 0, 15, 30 and so on.
    if (!console && DebugLogConsole::LiveCount() > 0 &&
        engine::Time::frameCount % kConsoleSearchFrames == 0) {
        console = engine::FindObjectOfType<DebugLogConsole>();
        console_ = console;
    }
    if (!console) {
        Show(*label, false);
        return;
    }
    const std::deque<engine::LogEntry>& lines = console->Lines();
    const size_t shown = static_cast<size_t>(std::max(1, consoleLines));
    std::string text;
    // With 40 lines and a limit of 12 this starts at index 28; with fewer lines than the limit it
    // starts at 0, which also avoids unsigned wrap-around.
    for (size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += lines[i].text;
    }
    label->SetText(text);
    Show(*label, true);
}

void DebugPanel::StepTaskNumber(int delta) {
    DebugManager* debug = Manager();
    if (!debug) return;
    const int typed = TessalyUtilities::CoreUtils::ToIntFromTextSafe(debug->TaskNumberText(), 0);
    // The sum is made in 64 bits, so stepping up from the largest int cannot overflow.
    debug->SetTaskNumberText(std::to_string(static_cast<int64_t>(typed) + delta));
    debug->_ValidateTaskNumber();
}

} // namespace Other::VelmoraDebug
