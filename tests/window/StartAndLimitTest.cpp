// A window run whose game clock stands still still ends at its real-time limit, and a game whose
// first levels cannot load shows the error in the window and exits with status 1.

#include "tests/window/WindowFixture.h"

#include "platform/window/FrameLoop.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>

namespace windowtest {
namespace {

TEST_F(WindowTest, ARealSecondsLimitEndsARunWhoseGameClockStandsStill) {
    LoadLevel();
    engine::Time::timeScale = 0.0f; // as when the window loses focus or Escape pauses
    const float before = engine::Time::time;
    const int frames = engine::Time::frameCount;
    engine::RunDef def;
    def.window.width = 320;
    def.window.height = 200;
    def.window.vsync = false;
    def.realSeconds = 0.3f;
    ASSERT_EQ(engine::RunWindowed(*engine_, def), 0);
    EXPECT_EQ(engine::Time::time, before);
    EXPECT_GT(engine::Time::frameCount, frames);
}

int RunCinema(const std::string& arguments, std::string& output) {
    FILE* pipe = popen((std::string("'") + CINEMA_EXE + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(WindowTest, AGameThatCannotStartShowsWhyAndExitsWithOne) {
    const std::string dir = ::testing::TempDir() + "cinema_window_tests/start";
    std::filesystem::create_directories(dir);
    const std::string shot = dir + "/failed.png";
    std::filesystem::remove(shot);
    const std::string data = std::string(CINEMA_WINDOW_TEST_DATA) + "/../../app/data/boot-broken";
    std::string output;
    const int status = RunCinema("--data '" + data + "' --seconds 1 --screenshot '" + shot +
                                     "' --save-dir '" + dir + "/save'",
                                 output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("Level load failed"), std::string::npos) << output;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "the window ran and wrote its last frame";
    // The notice box sits in the middle: dark red, where the empty level shows its grey.
    const unsigned char* centre = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 3;
    const int r = centre[0], g = centre[1], b = centre[2];
    stbi_image_free(pixels);
    EXPECT_GT(r, g + 20) << r << "," << g << "," << b;
    EXPECT_GT(r, b + 20) << r << "," << g << "," << b;
}

} // namespace
} // namespace windowtest
