// The game executable with and without a display, on the fixture data in tests/window/data.

#include "platform/window/Window.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Status stays -1 when popen fails or the shell does not exit normally, so neither case can pass
// for exit code 0.
struct Outcome {
    int status = -1;
    std::string output; // stdout and stderr
};

Outcome Execute(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    // fgets hands over at most 511 characters and keeps the newline, so longer lines come in
    // pieces that the append joins again. Reading to the end before pclose lets the child write
    // all its output.
    while (fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code. On Linux an exit with 3 arrives as 768, and
    // WEXITSTATUS turns it back into 3.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The single quotes keep a path with spaces as one shell argument. They hold only while neither
// path contains a single quote itself.
std::string Cinema() {
    return std::string("'") + CINEMA_EXE + "' --data '" + CINEMA_WINDOW_TEST_DATA + "'";
}

std::string SaveDir() {
    // One folder per run: the game locks its save folder, and test runs may overlap on a machine.
    const std::string dir = ::testing::TempDir() + "cinema_window_tests/save-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(CinemaExecutable, ScreenshotRunWritesWhatTheWindowShowsAtItsSize) {
    if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    const std::string shot = ::testing::TempDir() + "cinema_window_tests/cinema.png";
    // An image left by an earlier run would otherwise satisfy the checks below even if this run
    // wrote none.
    std::filesystem::remove(shot);
    const Outcome run =
        Execute(Cinema() + " --seconds 1 --screenshot '" + shot + "' --save-dir '" + SaveDir() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("level=WindowFixture"), std::string::npos) << run.output;

    int width = 0, height = 0, channels = 0;
    // The last argument forces three bytes per pixel whatever the file holds, so the buffer is
    // width * height * 3 bytes.
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << shot;
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    bool varied = false;
    // Each byte is compared with the same channel of the first pixel: i = 7 is the green of the
    // third pixel and meets pixels[1]. One difference ends the search, while a frame of a single
    // colour leaves varied false.
    for (int i = 3; i < width * height * 3 && !varied; ++i)
        varied = pixels[i] != pixels[i % 3];
    stbi_image_free(pixels);
    EXPECT_TRUE(varied);
}

TEST(CinemaExecutable, WithoutADisplayItSaysSoAndRunsHeadless) {
    // env -u drops the variables for the child process only, so the other tests in this process
    // keep their display.
    const Outcome run = Execute("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Cinema() +
                                " --seconds 1 --save-dir '" + SaveDir() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("level=WindowFixture index=0 frames=61"), std::string::npos) << run.output;
}

} // namespace
