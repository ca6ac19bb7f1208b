#pragma once
// The shipped HUD template (data/templates/Hud.json) on a fixture canvas: the game world of the
// screen tests with the currency records, a pause manager and the HUD, either added to the
// running world (Load) or placed in the cinema levels (EnterHudLevel) so the save cycle and the
// level's cash currency take part. Helpers find the HUD's parts by name and count what flies.

#include "game/state/MoveUIObject.h"
#include "game/state/ProgressManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/MoveUIText.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/ScreensFixture.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace hudtest {

constexpr float kFrame = 1.0f / 60.0f;

// The HUD instance and what levels place beside it: the currency registry and the pause manager.
// `overrides` (a JSON list) wires the instance to the level's own objects.
inline std::string HudObjects(const std::string& extra = "", const std::string& overrides = "[]") {
    return economytest::CurrencyManagerObject() + R"(,
      {"id": "pause", "name": "Pause", "components": [{"type": "GamePauseManager"}]},
      {"id": "hud", "template": "Hud", "overrides": )" +
           overrides + "}" + extra;
}

class HudWorld : public screenstest::ScreensWorld {
public:
    HudWorld() {
        // Built templates keep references to the assets of the run that built them.
        engine::TemplateLibrary::Clear();
        engine::Haptics::Reset();
        engine::Random::Seed(12345);
        ProgressManager::starsAmount = 0;
        ProgressManager::playerLevel = 1;
    }
    ~HudWorld() {
        ProgressManager::starsAmount = 0;
        ProgressManager::playerLevel = 1;
    }

    // Adds the HUD (and `extra` objects, each starting with a comma) to the running world and
    // runs one frame so that everything has started.
    void Load(const std::string& extra = "") {
        std::string error;
        std::string text = R"({"objects": [{"id": "root", "name": "FixtureRoot"})" + HudObjects(extra) + "]}";
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(text, "hud fixture", error, &ids)) << error;
        Frames(1);
    }

    // Writes the cinema levels with the HUD (and `extra`, `overrides`) and enters `level`.
    void EnterHudLevel(const std::string& level, const std::string& extra = "",
                       const std::string& overrides = "[]") {
        for (const char* name : {"Level_1", "Level_2", "Level_3"})
            WriteLevel(name, CinemaLevel(HudObjects(extra, overrides)));
        EnterCleanly(level);
    }

    // Advances game time by about `seconds` in whole frames of 1/60 s.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::GameObject& Hud() const { return *engine::GameObject::Find("HUD"); }
    // A part of the HUD by its path below the root ("GUIHolder/Counter_gems").
    engine::GameObject& Part(const std::string& path) const {
        engine::Transform* found = Hud().transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    engine::RectTransform& Rect(const std::string& path) const {
        return *dynamic_cast<engine::RectTransform*>(&Part(path).transform());
    }
    ProjectilesUI& Icons() const { return *ProjectilesUI::Instance.get(); }
    GUIManager& Hub() const { return *GUIManager::instance.get(); }
    CurrencyUI& Counter(const std::string& name) const {
        return *Part("GUIHolder/Counter_" + name).GetComponent<CurrencyUI>();
    }
    std::string CounterText(const std::string& name) const {
        return Part("GUIHolder/Counter_" + name + "/Amount").GetComponent<engine::Text>()->text;
    }
    static engine::Vector2 PointOf(engine::RectTransform& rect) { return ProjectilesUI::ScreenPointOf(rect); }

    // The pooled icons and labels (the inactive templates left out), active ones or all.
    std::vector<MoveUIObject*> FlyingIcons(bool activeOnly = true) const {
        return Under<MoveUIObject>("Flights", activeOnly);
    }
    std::vector<UI::MoveUIText*> FlyingLabels(bool activeOnly = true) const {
        return Under<UI::MoveUIText>("Flights", activeOnly);
    }

    template <class T> std::vector<T*> Under(const std::string& path, bool activeOnly) const {
        std::vector<T*> out;
        const engine::Transform& holder = Part(path).transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            engine::GameObject& child = holder.GetChild(i).gameObject();
            T* element = child.GetComponent<T>();
            if (!element || IsTemplate(child)) continue;
            if (activeOnly && !child.activeSelf()) continue;
            out.push_back(element);
        }
        return out;
    }

    std::unordered_map<std::string, engine::GameObject*> ids;

private:
    bool IsTemplate(const engine::GameObject& object) const {
        const ProjectilesUI* icons = ProjectilesUI::Instance.get();
        if (!icons) return false;
        const MoveUIObject* icon = icons->projectile.get();
        const UI::MoveUIText* label = icons->textProjectile.get();
        return (icon && &icon->gameObject() == &object) || (label && &label->gameObject() == &object);
    }
};

} // namespace hudtest
