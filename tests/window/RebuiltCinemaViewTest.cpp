// A rebuilt first cinema in the window: a visitor's mood is drawn over its head as its screen
// widget changes, the average mood is shown, and the side roads (standing area, restrooms,
// photobooths with their paper, the coffee point once built) are labelled where a player meets them.

#include "tests/window/ShippedViewFixture.h"

#include "game/player/BuildingZone.h"
#include "game/ui/CinemaSketch.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"
#include "platform/window/WorldSketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class RebuiltCinemaView : public windowtest::ShippedView {
protected:
    void SetUp() override {
        // The first cinema was rebuilt once.
        Open("window-rebuilt", [] { engine::PlayerPrefs::SetInt("PrestigeLevel1", 1); });
    }

    // The last frame drawn, top row first.
    std::vector<uint8_t> Frame() {
        std::vector<uint8_t> rgb;
        window_.Draw();
        engine::Screenshot::ReadFramebuffer(window_.width(), window_.height(), rgb);
        return rgb;
    }
    // Whether the pixel at (x, y) (origin top left) is near the colour.
    bool Shows(const std::vector<uint8_t>& rgb, float x, float y, int r, int g, int b) const {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= window_.width() || py >= window_.height()) return false;
        const size_t i =
            (static_cast<size_t>(py) * static_cast<size_t>(window_.width()) + static_cast<size_t>(px)) * 3;
        return std::abs(rgb[i] - r) <= 50 && std::abs(rgb[i + 1] - g) <= 50 && std::abs(rgb[i + 2] - b) <= 50;
    }

    // Where the level view draws a ground point (pixels, origin top left).
    float WindowX(const engine::Vector3& p) const {
        const engine::GroundRect v = window_.viewRect();
        return (p.x - v.minX) / v.width() * static_cast<float>(window_.width());
    }
    float WindowY(const engine::Vector3& p) const {
        const engine::GroundRect v = window_.viewRect();
        return (v.maxZ - p.z) / v.depth() * static_cast<float>(window_.height());
    }
    bool InView(const engine::Vector3& p) const {
        const float x = WindowX(p), y = WindowY(p);
        return x > 40.0f && y > 60.0f && x < static_cast<float>(window_.width()) - 40.0f &&
               y < static_cast<float>(window_.height()) - 20.0f;
    }
    // How far above a character the view draws its mood (the view's own marker size).
    float HeadLift() const {
        const float scale = static_cast<float>(window_.width()) / window_.viewRect().width();
        return std::clamp(scale * 0.45f, 9.0f, 18.0f) * 1.9f;
    }
};

TEST_F(RebuiltCinemaView, SideRoadsAreLabelledAndTheCoffeePointAppearsOnceBuilt) {
    Play(1.0f);
    for (const char* station : {"Standing area", "Restroom line", "Restrooms", "Photobooth line",
                                "Photobooths", "Photo paper", "Photo paper stock", "Coffee point"})
        EXPECT_TRUE(Drawn(station)) << station;
    BuildingZone* zone = shippedtest::ShippedGame::Find("Zone_CoffeePoint")->GetComponent<BuildingZone>();
    ASSERT_NE(zone, nullptr);
    zone->Build(false);
    Play(1.5f);
    EXPECT_TRUE(Drawn("Coffee counter"));
    EXPECT_TRUE(Drawn("Coffee tables"));
    EXPECT_FALSE(Drawn("Coffee point")) << "the built zone is gone";
}

TEST_F(RebuiltCinemaView, AWaitingVisitorShowsItsMoodOverItsHead) {
    ClientEmotionsManager* moods = ClientEmotionsManager::instance.get();
    ASSERT_NE(moods, nullptr);
    ASSERT_TRUE(moods->cinemaHallsEmotionsSlider);
    // A visitor that waits still (its mood drains) and stands in view.
    ClientEmotionsUI* mood = nullptr;
    for (int tries = 0; tries < 40 && !mood; ++tries) {
        Play(0.5f);
        for (const auto& link : moods->links) {
            if (link && link->gameObject().activeInHierarchy() && link->emotionsUI &&
                link->emotionsUI->emotionStatus == -1 && InView(link->gameObject().transform().position())) {
                mood = link->emotionsUI.get();
                break;
            }
        }
    }
    ASSERT_NE(mood, nullptr) << "no visitor waits in view";
    EXPECT_TRUE(moods->cinemaHallsEmotionsSlider->gameObject().activeInHierarchy()) << "no average shown";

    // Still happy: no mood over its head. Upset: the yellow face.
    const auto yellowOverHead = [&] {
        const std::vector<uint8_t> rgb = Frame();
        const engine::Vector3 at = mood->client->transform().position();
        const float x = WindowX(at), y = WindowY(at) - HeadLift();
        int yellow = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                yellow += Shows(rgb, x + static_cast<float>(dx), y + static_cast<float>(dy), 0xFA, 0xCC, 0x15)
                              ? 1
                              : 0;
        return yellow;
    };
    ASSERT_EQ(mood->emotionState, Emotions::happy);
    const int before = yellowOverHead();
    mood->emotionLevel = 45.0f;
    Play(0.2f);
    ASSERT_EQ(mood->emotionState, Emotions::upset);
    EXPECT_TRUE(mood->upset && mood->upset->gameObject().activeInHierarchy())
        << "the screen widget shows it too";
    EXPECT_GT(yellowOverHead(), before + 4) << "no upset face over the visitor";
}

} // namespace
