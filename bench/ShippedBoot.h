#pragma once
// Boots a data folder the way `cinema` does, with the save in a fresh temporary folder, into its
// first cinema with every zone of its task chain built. Shared by the benchmarks that play the
// shipped levels.

#include "game/GameTypes.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Engine.h"
#include "platform/kit/LocalKit.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Past the last task of Level_1: every zone of its chain stands built, so the house fills.
constexpr int kFullHouseTask = 6;
// One seed for every run, so runs of one build play the same game and builds can be compared.
constexpr unsigned kSeed = 20240611u;

// `data` is the data folder; `save` is emptied and used as the persistent-data folder.
inline bool BootFirstCinema(engine::Engine& engine, const std::string& data,
                            const std::filesystem::path& save) {
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    engine::Random::Seed(kSeed);
    engine::Files::SetDataPath(data);
    engine::Files::SetPersistentDataPath(save.string());
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::PlayerPrefs::Open((save / "prefs.db").string());
    engine::PlayerPrefs::SetInt(TaskUIManager::GetKey(1), kFullHouseTask);
    engine::PublisherKit::SetInstance(engine::LocalKit::FromDataFolder());
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::Clear();
    engine::TemplateLibrary::SetFolder(data + "/templates");
    if (!engine::SceneManager::LoadBuildList(data + "/levels")) return false;
    engine::SceneManager::LoadScene(0);
    if (!engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Level_1"; }, 60 * 8))
        return false;
    // The cinema loads its saved state after its first frames.
    engine.RunRealSeconds(1.0f);
    return true;
}

// Ends a run booted above.
inline void ShutDown(engine::Engine& engine) {
    engine.Quit();
    engine::PlayerPrefs::Close();
    engine::PublisherKit::SetInstance(nullptr);
}

// The value at quantile `q` (0..1) of sorted `values`; 0 when empty.
inline double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0.0;
    return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

} // namespace bench
