#pragma once
// Shared by the fuzz harnesses: the engine set up once per process, quiet, on the shipped data.

#include "game/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Registers every type and loads the shipped assets, once; the engine lives for the process.
inline engine::Engine& Setup() {
    static engine::Engine* engine = [] {
        engine::Debug::SetEcho(false);
        engine::Files::SetDataPath(engine::Files::FindDataPath(std::nullopt));
        auto* created = new engine::Engine();
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::PlayerPrefs::OpenInMemory();
        engine::AssetDatabase::LoadFolder(engine::Files::DataPath() + "/assets");
        engine::TemplateLibrary::SetFolder(engine::Files::DataPath() + "/templates");
        return created;
    }();
    return *engine;
}

} // namespace fuzz
