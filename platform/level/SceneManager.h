#pragma once
// Levels: a build list (boot level at index 0, the cinemas at 1..N, event levels after them, by
// name), loaded by index or name at the end of the frame. The old level's objects are destroyed
// (persistent ones stay), the new level's objects wake, then `sceneLoaded` is raised.
// A level file that fails to load is reported and the running level stays as it was.

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    std::string path;
    bool IsValid() const { return buildIndex >= 0; }
};

class SceneManager : public EngineSystem {
public:
    // Reads "<levelsFolder>/build.json" ({"levels": ["Boot", "Level_1", ...], "eventLevels":
    // [...]}, the event levels optional and appended after the others); level files are
    // "<levelsFolder>/<name>.json". Returns false (and logs) when the list is missing or bad.
    static bool LoadBuildList(const std::string& levelsFolder);
    // Sets the build list directly (tests), with no event levels; `levelsFolder` holds the files.
    static void SetBuildList(std::vector<std::string> names, std::string levelsFolder);
    // The last `count` levels of the build list are event levels (clamped to the list).
    static void SetEventLevelCount(int count);
    // How many of the build list's last levels are event levels, loaded by name.
    static int eventLevelCount();

    // Requests a level change at the end of this frame. Unknown levels are logged and ignored.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static bool loadPending();

    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    // Name and path of a build index; empty when out of range.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static std::string GetScenePathByBuildIndex(int buildIndex);
    static int GetBuildIndexByName(std::string_view name);

    // The error of the last level load that failed, cleared by the next one that succeeds.
    static std::string lastLoadError();

    // Raised after a level has loaded and its objects woke.
    static Event<const Scene&>& sceneLoaded();

    ~SceneManager() override;
    void EndOfFrame() override;

private:
    void Perform(int buildIndex);
};

} // namespace engine
