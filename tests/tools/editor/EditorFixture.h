#pragma once
// Small level files for the zone aids: the game's types registered, edit mode, the log captured,
// a temporary folder for files, and objects built from level text without a running world.

#include "game/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Application.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace editortest {

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::Debug::SetEcho(false);
        engine::Application::isPlaying = false;
        dir = std::filesystem::temp_directory_path() /
              ("cinema-editor-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::string error;
        // A zone template whose faces, label and badge are template objects.
        EXPECT_TRUE(engine::TemplateLibrary::AddFromText("ToolZone", R"({"objects": [
          {"id": "zone", "name": "[Building Zone] Hall", "components": [{"type": "BuildingZone", "fields": {"totalPrice": 700}}]},
          {"id": "unlocked", "name": "Unlocked", "parent": "zone"},
          {"id": "locked", "name": "Locked", "parent": "zone"},
          {"id": "label", "name": "Label", "parent": "zone"},
          {"id": "name", "name": "Name_BZ", "parent": "label", "components": [{"type": "Text"}, {"type": "Localize", "fields": {"localizationKey": "42"}}]},
          {"id": "badge", "name": "DomCredsHolder", "parent": "zone"},
          {"id": "amount", "name": "DomCredsAmount", "parent": "badge", "components": [{"type": "Text"}]}]})",
                                                         error))
            << error;
    }
    ~EditorTest() override {
        engine::Application::isPlaying = true;
        engine::Debug::SetEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Builds `text`; the objects live as long as the fixture.
    engine::GameObject& Build(const std::string& text, const std::string& holder = "zones") {
        std::string error;
        EXPECT_TRUE(engine::LevelLoader::BuildFromText(text, "fixture", built, error)) << error;
        return *built.ids.at(holder);
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::string ChildName(const engine::GameObject& holder, int i) {
        return holder.transform().GetChild(i).gameObject().name();
    }

    std::filesystem::path dir;
    engine::LoadedObjects built;
    engine::LogCapture log;
};

// "zones" with `n` plain zone children "z0".. of price 100; `sideAt` (-1: none) is a side task.
inline std::string Row(int n, int sideAt = -1) {
    std::string text = R"({"objects": [{"id": "zones", "name": "Zones"})";
    for (int i = 0; i < n; ++i) {
        text +=
            R"(, {"id": "z)" + std::to_string(i) +
            R"(", "parent": "zones", "components": [{"type": "BuildingZone", "fields": {"totalPrice": 100)" +
            (i == sideAt ? std::string(R"(, "isSideTask": true)") : std::string()) + "}}]}";
    }
    return text + "]}";
}

} // namespace editortest
