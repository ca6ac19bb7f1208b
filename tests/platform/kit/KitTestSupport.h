#pragma once
// Shared by the kit tests: scratch data and persistent-data folders per test, and a helper that
// steps frames until something happened, reporting the frame it happened in.

#include "platform/core/Engine.h"
#include "platform/kit/PublisherKit.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kit_test {

inline std::filesystem::path MakeScratchDir(const char* prefix) {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                       "-" + (info != nullptr ? info->name() : "x");
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each test runs in its own engine with its own data and persistent-data folders, and leaves
// no kit behind.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MakeScratchDir("cinema-kit-");
        data_ = root_ / "data";
        persistent_ = root_ / "persistent";
        std::filesystem::create_directories(data_);
        engine::Files::SetDataPath(data_.string());
        engine::Files::SetPersistentDataPath(persistent_.string());
    }
    void TearDown() override {
        engine::PublisherKit::SetInstance(nullptr);
        engine::Files::SetDataPath("");
        engine::Files::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void WriteData(const std::string& name, const std::string& text) { WriteFile(data_ / name, text); }

    // Makes `kit` the kit in use (the engine dispatches only that one) and returns it. Installing
    // another kit releases the one before.
    template <class K> K& Install(std::unique_ptr<K> kit) {
        K& ref = *kit;
        engine::PublisherKit::SetInstance(std::move(kit));
        return ref;
    }

    // Steps 1/60 s frames until `happened` holds, at most `maxFrames`; returns the frame count
    // (Time::frameCount) of the frame it first held in, or -1.
    int FrameWhen(const std::function<bool()>& happened, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            engine_.Step(1.0f / 60.0f);
            if (happened()) {
                return engine::Time::frameCount;
            }
        }
        return -1;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step(1.0f / 60.0f);
        }
    }

    engine::Engine engine_;
    std::filesystem::path root_;
    std::filesystem::path data_;
    std::filesystem::path persistent_;
};

} // namespace kit_test
