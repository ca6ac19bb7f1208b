/*
 * Keeps the list of levels and changes the running one in two steps: LoadScene checks and records
 * a build index, and EndOfFrame later takes it and performs the change. The static methods share
 * one state that outlives the system object, so a build list can be set before the system exists.
 * Perform builds the new objects in full before it unloads the old ones, and raises the loaded
 * event last.
 */
#include "platform/level/SceneManager.h"

#include "platform/core/Debug.h"
#include "platform/level/LevelLoader.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct BuildState {
    // A level's position here is its build index.
    std::vector<std::string> names;
    int eventLevels = 0; // the last ones of `names`
    std::string folder;
    Scene active;
    // Holds one request at most: a second LoadScene in the same frame replaces the first.
    std::optional<int> pending;
    std::string lastError;
    Event<const Scene&> loaded;
};

BuildState& State() {
    static BuildState state;
    return state;
}

} // namespace

bool SceneManager::LoadBuildList(const std::string& levelsFolder) {
    std::string path = levelsFolder + "/build.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(path + ": cannot be read; no levels are available");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // turns into a logged failure.
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
        Debug::LogError(path + ": expected {\"levels\": [names]}");
        return false;
    }
    if (doc.contains("eventLevels") && !doc["eventLevels"].is_array()) {
        Debug::LogError(path + ": \"eventLevels\" is a list of names");
        return false;
    }
    // Names gather in a local list, so a bad entry returns with the current build list unchanged.
    std::vector<std::string> names;
    // Event levels follow the boot level and the cinemas, so the cinemas keep their build indices.
    for (const char* list : {"levels", "eventLevels"}) {
        if (!doc.contains(list)) continue;
        for (const auto& n : doc[list]) {
            // The type test comes first because get would throw on a non-string. A name becomes
            // part of a file path, so "Level_1" passes while "../Level_1" is refused.
            if (!n.is_string() || n.get<std::string>().empty() ||
                n.get<std::string>().find('/') != std::string::npos ||
                n.get<std::string>().find("..") != std::string::npos) {
                Debug::LogError(path + ": every level is a plain file name");
                return false;
            }
            // Looking up by name returns the first match, so a second entry of the same name could
            // not be reached that way. The check spans both lists.
            if (std::find(names.begin(), names.end(), n.get<std::string>()) != names.end()) {
                Debug::LogError(path + ": the level '" + n.get<std::string>() + "' is listed twice");
                return false;
            }
            names.push_back(n.get<std::string>());
        }
    }
    const int events = doc.contains("eventLevels") ? static_cast<int>(doc["eventLevels"].size()) : 0;
    SetBuildList(std::move(names), levelsFolder);
    // Must follow SetBuildList, which resets the count to 0. With 3 levels and 2 event levels the
    // list has 5 names, and indices 3 and 4 are the event levels.
    State().eventLevels = events;
    return true;
}

void SceneManager::SetBuildList(std::vector<std::string> names, std::string levelsFolder) {
    State().names = std::move(names);
    State().folder = std::move(levelsFolder);
    State().eventLevels = 0;
}

void SceneManager::SetEventLevelCount(int count) {
    // For a list of 5 levels, -1 becomes 0 and 9 becomes 5.
    State().eventLevels = std::clamp(count, 0, sceneCountInBuildSettings());
}

int SceneManager::eventLevelCount() {
    return State().eventLevels;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list");
        return;
    }
    Engine::Current().System<SceneManager>();
    State().pending = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = GetBuildIndexByName(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it is not in the build list");
        return;
    }
    LoadScene(index);
}

bool SceneManager::loadPending() {
    return State().pending.has_value();
}

Scene SceneManager::GetActiveScene() {
    return State().active;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().names.size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return State().names[static_cast<size_t>(buildIndex)];
}

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    // An unknown index gives an empty path rather than a folder followed by a bare ".json".
    return name.empty() ? std::string() : State().folder + "/" + name + ".json";
}

int SceneManager::GetBuildIndexByName(std::string_view name) {
    const auto& names = State().names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    return State().loaded;
}

std::string SceneManager::lastLoadError() {
    return State().lastError;
}

// The engine owns this system: when it goes, so does the running level (the build list stays).
SceneManager::~SceneManager() {
    // The state is static and survives this object, so what belongs to the run is reset by hand; a
    // request left here would otherwise be carried out by the next SceneManager.
    State().active = Scene{};
    State().pending.reset();
    State().lastError.clear();
    State().loaded.RemoveAllListeners();
}

void SceneManager::EndOfFrame() {
    if (!State().pending) return;
    int index = *State().pending;
    // Cleared before the change runs, so a LoadScene called while it runs, say by a listener of
    // the loaded event, is kept for the next EndOfFrame instead of being wiped.
    State().pending.reset();
    Perform(index);
}

void SceneManager::Perform(int buildIndex) {
    std::string path = GetScenePathByBuildIndex(buildIndex);
    LoadedObjects loaded;
    std::string error;
    if (!LevelLoader::BuildFromFile(path, loaded, error)) {
        Debug::LogError("Level load failed, the running level stays: " + error);
        State().lastError = error;
        return;
    }
    State().lastError.clear();
    Engine& engine = Engine::Current();
    engine.world().UnloadLevelObjects();
    engine.NotifyLevelUnloaded();
    // Set before the objects are adopted, so code that runs as they wake already sees the new
    // level as the active one.
    State().active = Scene{GetSceneNameByBuildIndex(buildIndex), buildIndex, path};
    engine.world().Adopt(std::move(loaded.objects));
    // Listeners get a reference to this copy, which stays the same even if the shared state
    // changes during the call.
    Scene scene = State().active;
    State().loaded.Invoke(scene);
}

} // namespace engine
