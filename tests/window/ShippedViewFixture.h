#pragma once
// The shipped first cinema open in a 1280 x 720 window with the level view and text capture on.
// Skips the test when no display can be opened.

#include "tests/game/shipped/ShippedGame.h"

#include "game/ui/CinemaSketch.h"
#include "platform/level/SceneManager.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace windowtest {

class ShippedView : public ::testing::Test {
protected:
    // Boots the shipped game under `saveName`, runs `beforeEnter` on the open save, enters the
    // first cinema and opens the window. Call from SetUp.
    void Open(const std::string& saveName, const std::function<void()>& beforeEnter = {}) {
        std::string reason;
        if (!engine::Window::DisplayAvailable(&reason)) GTEST_SKIP() << "no display: " << reason;
        game_ = std::make_unique<shippedtest::ShippedGame>(saveName);
        if (beforeEnter) beforeEnter();
        game_->EnterFirstCinema();
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
        engine::WindowDef def;
        def.vsync = false;
        ASSERT_TRUE(window_.Open(def));
        window_.SetSketchHook(&CinemaSketch::Collect);
        window_.SetTextCapture(true);
    }
    void TearDown() override {
        window_.Close();
        game_.reset();
    }

    // A few seconds of play, drawn frame by frame.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            window_.PumpEvents();
            game_->engine.Step();
            window_.Draw();
        }
    }
    // Plays frame by frame, drawing every few frames, until `done` holds or `seconds` of game
    // time have passed; the last frame is drawn. True when `done` held.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            window_.PumpEvents();
            game_->engine.Step();
            if (i % 10 == 0) window_.Draw();
            if (done()) {
                window_.Draw();
                return true;
            }
        }
        window_.Draw();
        return false;
    }
    bool Drawn(const std::string& text) const {
        const auto& texts = window_.drawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string AllDrawn() const {
        std::string all;
        for (const std::string& t : window_.drawnTexts())
            all += "[" + t + "] ";
        return all;
    }

    engine::Window window_;
    std::unique_ptr<shippedtest::ShippedGame> game_;
};

} // namespace windowtest
