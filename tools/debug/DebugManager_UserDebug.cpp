/*
 * Switches the user debug mode on and off and remembers it between runs in PlayerPrefs. A console
 * object on the scene is the sign that the mode is on, so EnableReleaseDebug is a toggle that
 * looks for one first. Each switch starts a timed coroutine that raises a flag, and CurrentNotice
 * turns the flags into the message to draw.
 */
#include "tools/debug/DebugManager.h"

#include "platform/core/Find.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Screen.h"
#include "platform/services/Random.h"
#include "tools/debug/DebugLogConsole.h"

using engine::PlayerPrefs;
using Other::VelmoraDebug::DebugLogConsole;

// ---- user debug mode ----

void DebugManager::_EnableDebugMode() {
    // Calls before the last needed one just count; that one clears the counter, so the next switch
    // takes the full number again.
    if (++debugModeStep < kDebugModeTaps) return;
    debugModeStep = 0;
    EnableReleaseDebug();
}

void DebugManager::EnableReleaseDebug() {
    if (DebugLogConsole* console = engine::FindObjectOfType<DebugLogConsole>())
        logConsoleUsersOnScene = &console->gameObject();
    if (engine::GameObject* live = logConsoleUsersOnScene.get(); live && !live->destroyRequested()) {
        engine::Object::Destroy(live);
        logConsoleUsersOnScene.Reset();
        StartCoroutine(ShowOff());
        // The presence of this key is what CheckToEnabledUserDebug tests, so deleting it keeps the
        // mode off at the next check. The number under userDebugKey stays.
        if (!userDebugStatus.empty()) PlayerPrefs::DeleteKey(userDebugStatus);
        return;
    }
    const engine::GameObject* source = logConsoleUsersTemplate.get();
    // A console already asked to be destroyed may still be found here; starting another waits
    // until it is gone.
    if (!source || engine::FindObjectOfType<DebugLogConsole>()) return;
    logConsoleUsersOnScene = engine::Instantiate(*source);
    StartCoroutine(ShowOn());
    if (userDebugName == 0) {
        userDebugName = engine::Random::Range(100, 100000);
        PlayerPrefs::SetInt(userDebugKey, userDebugName);
    }
    if (!userDebugStatus.empty()) PlayerPrefs::SetInt(userDebugStatus, userDebugName);
    PlayerPrefs::Save();
}

void DebugManager::CheckToEnabledUserDebug() {
    if (userDebugStatus.empty() || !PlayerPrefs::HasKey(userDebugStatus)) return;
    // Read before the toggle, which takes 0 as "no number yet" and would draw a new one.
    userDebugName = PlayerPrefs::GetInt(userDebugKey, 0);
    EnableReleaseDebug();
}

void DebugManager::SpawnLogConsole() {
    const engine::GameObject* source = logConsole.get();
    if (!ShowLogConsole || !source || engine::FindObjectOfType<DebugLogConsole>()) return;
    engine::Instantiate(*source);
}

engine::Sequence DebugManager::ShowOn() {
    showMessageOn = true;
    co_await engine::Seconds(kNoticeSeconds);
    showMessageOn = false;
}

engine::Sequence DebugManager::ShowOff() {
    showMessageOff = true;
    co_await engine::Seconds(kNoticeSeconds);
    showMessageOff = false;
}

std::optional<DebugNotice> DebugManager::CurrentNotice() const {
    if (!showMessageOn && !showMessageOff) return std::nullopt;
    DebugNotice notice;
    notice.text = showMessageOn ? "Debug mode enabled" : "Debug mode disabled";
    // Centres the 900-wide box: a 1920-wide screen gives 960 - 450 = 510 as the left edge.
    notice.rect = engine::Rect(static_cast<float>(engine::Screen::width / 2 - 450), 20.0f, 900.0f, 100.0f);
    return notice;
}
