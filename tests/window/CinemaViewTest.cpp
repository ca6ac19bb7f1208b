// The shipped first cinema in the window: what a player reads (station labels, zone prices, the
// task text in two languages, no object names), and the camera keeping the venue in the window.

#include "tests/window/ShippedViewFixture.h"

#include "game/player/BuildingZone.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/Locale.h"
#include "game/ui/LocalizeBase.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "platform/window/WorldSketch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GroundRect;
using engine::Vector3;

class CinemaView : public windowtest::ShippedView {
protected:
    void SetUp() override { Open("window"); }
};

TEST_F(CinemaView, StationLabelsAndZonePricesReadInTwoLanguages) {
    Play(3.0f);
    struct Case {
        const char* name;
        Language language;
        std::vector<std::string> stations; // one label per station kind
    };
    const Case languages[] = {
        {"English",
         Language::English,
         {"Ticket desk", "Popcorn bar", "Popcorn machine", "Reel storage", "Projector", "Cinema hall",
          "Trash bin", "Dumpster", "Exit", "Spill"}},
        {"German",
         Language::German,
         {"Ticketschalter", "Popcornbar", "Popcornmaschine", "Filmrollenlager", "Projektor", "Kinosaal",
          "Mülleimer", "Müllcontainer", "Ausgang", "Verschüttet"}},
    };
    for (const Case& language : languages) {
        LocalizeBase::SetCurrentLanguage(language.language);
        ASSERT_EQ(Locale::CurrentLanguage(), language.name);
        Play(0.2f);
        for (const std::string& label : language.stations)
            EXPECT_TRUE(Drawn(label)) << language.name << ": no '" << label << "' among " << AllDrawn();

        // Every unbuilt zone shows what it costs, as the zone itself states it.
        int zones = 0;
        for (const BuildingZone* zone : engine::FindObjectsOfType<BuildingZone>()) {
            if (zone->isBuildingBuilt || zone->curLevel >= 0) continue;
            ++zones;
            const engine::Text* price = zone->priceUI.get();
            const std::string shown =
                price && !price->text.empty() ? price->text : std::to_string(zone->curPrice);
            EXPECT_TRUE(Drawn(shown)) << zone->gameObject().name() << " price " << shown;
        }
        EXPECT_GE(zones, 3);
    }
    LocalizeBase::SetCurrentLanguage(Language::English);
}

TEST_F(CinemaView, TheTaskPanelShowsTheTaskTextInTwoLanguages) {
    Play(3.0f);
    std::vector<std::string> taskTexts;
    for (Language language : {Language::English, Language::Spanish}) {
        LocalizeBase::SetCurrentLanguage(language);
        Play(0.2f);
        // The task panel's label, whatever the task chain put in it.
        const TaskUIManager* tasks = TaskUIManager::instance.get();
        const engine::Text* taskText = tasks ? tasks->taskDescription.get() : nullptr;
        if (!taskText) GTEST_SKIP() << "the cinema's task panel has no text label yet";
        ASSERT_FALSE(taskText->text.empty()) << Locale::CurrentLanguage();
        EXPECT_TRUE(Drawn(taskText->text))
            << Locale::CurrentLanguage() << ": task text '" << taskText->text << "'";
        taskTexts.push_back(taskText->text);
    }
    EXPECT_NE(taskTexts[0], taskTexts[1]) << "the task text is not translated";
    LocalizeBase::SetCurrentLanguage(Language::English);
}

TEST_F(CinemaView, ObjectNamesShowOnlyWithTheColliderOverlay) {
    Play(3.0f); // past the loading screen, which takes the pointer while it shows
    // The pointer over an unbuilt zone's trigger.
    const engine::GameObject* zone = engine::GameObject::Find("Zone_TicketDesk3");
    ASSERT_NE(zone, nullptr);
    window_.Draw();
    const Vector3 at = zone->transform().position();
    const GroundRect view = window_.viewRect();
    const int x = static_cast<int>((at.x - view.minX) / view.width() * static_cast<float>(window_.width()));
    const int y = static_cast<int>((view.maxZ - at.z) / view.depth() * static_cast<float>(window_.height()));
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(window_.sdlWindowId()), x, y);
    for (int i = 0; i < 5; ++i) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = window_.sdlWindowId();
        motion.motion.x = x;
        motion.motion.y = y;
        SDL_PushEvent(&motion);
        window_.PumpEvents();
        window_.Draw();
    }
    // The overlay names what is under the pointer (so the pointer is where the test means) ...
    window_.SetCollidersVisible(true);
    window_.Draw();
    const std::string name = window_.hoveredText();
    EXPECT_NE(name.find(" ("), std::string::npos) << "nothing named under the pointer";
    EXPECT_TRUE(Drawn(name)) << name;
    // ... and without it no object name is drawn anywhere.
    window_.SetCollidersVisible(false);
    window_.Draw();
    EXPECT_EQ(window_.hoveredText(), "");
    EXPECT_FALSE(Drawn(name));
    for (const std::string& text : window_.drawnTexts())
        for (const char* kind :
             {"Zone_", " (trigger)", " (collider)", " (sprite)", " (mesh)", " (character)"})
            EXPECT_EQ(text.find(kind), std::string::npos) << text;
}

TEST_F(CinemaView, TheVenueFillsTheWindowWithThePlayerInEachCorner) {
    Play(0.5f);
    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    window_.Draw();
    GroundRect venue;
    ASSERT_TRUE(window_.venueRect(venue));
    EXPECT_FLOAT_EQ(venue.width(), 40.0f);
    EXPECT_FLOAT_EQ(venue.depth(), 30.0f);
    const float fit = window_.height() / venue.depth(); // 30 m deep on 720 pixels
    const float eps = 0.05f;
    struct Corner {
        const char* name;
        Vector3 at;
    };
    const Corner corners[] = {
        {"near left", Vector3(venue.minX + 0.5f, 0.0f, venue.minZ + 0.5f)},
        {"near right", Vector3(venue.maxX - 0.5f, 0.0f, venue.minZ + 0.5f)},
        {"far left", Vector3(venue.minX + 0.5f, 0.0f, venue.maxZ - 0.5f)},
        {"far right", Vector3(venue.maxX - 0.5f, 0.0f, venue.maxZ - 0.5f)},
    };
    engine::NavMeshAgent* agent = player->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    for (const Corner& c : corners) {
        ASSERT_TRUE(agent->Warp(c.at)) << c.name;
        Play(1.5f); // the camera catches up
        // Unzoomed, the whole venue is in view and fills the window's height.
        window_.SetZoom(0.0f);
        window_.Draw();
        GroundRect view = window_.viewRect();
        EXPECT_LE(view.minX, venue.minX + eps) << c.name;
        EXPECT_GE(view.maxX, venue.maxX - eps) << c.name;
        EXPECT_NEAR(view.minZ, venue.minZ, eps) << c.name;
        EXPECT_NEAR(view.maxZ, venue.maxZ, eps) << c.name;
        // Zoomed in, the view follows the player but never past the venue's edge.
        window_.SetZoom(fit * 2.0f);
        window_.Draw();
        view = window_.viewRect();
        EXPECT_GE(view.minX, venue.minX - eps) << c.name;
        EXPECT_LE(view.maxX, venue.maxX + eps) << c.name;
        EXPECT_GE(view.minZ, venue.minZ - eps) << c.name;
        EXPECT_LE(view.maxZ, venue.maxZ + eps) << c.name;
        const Vector3 p = player->transform().position();
        EXPECT_TRUE(p.x >= view.minX && p.x <= view.maxX && p.z >= view.minZ && p.z <= view.maxZ)
            << c.name << ": the player at (" << p.x << ", " << p.z << ") is out of view";
    }
}

} // namespace
