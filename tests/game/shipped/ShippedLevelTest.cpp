#include "tests/game/shipped/ShippedGame.h"

#include "game/state/EconomicManager.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Find.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using shippedtest::ShippedGame;

namespace {

engine::GameObject* FindAny(const std::string& name) {
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == name) return go.get();
    }
    return nullptr;
}

TEST(ShippedLevel, BootsIntoTheFirstCinemaWithoutErrors) {
    engine::LogCapture log;
    ShippedGame game;
    game.EnterFirstCinema();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    for (const auto& e : log.Entries()) {
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
    }
    ASSERT_TRUE(TaskUIManager::instance);
    EXPECT_EQ(TaskUIManager::instance->totalTaskCount, 3);
}

TEST(ShippedLevel, TheShopButtonBuysAGemPackFromTheLocalKit) {
    ShippedGame game;
    game.EnterFirstCinema();
    const int before = EconomicManager::gemsAmount();
    engine::GameObject* button = FindAny("GemsPack1Buy");
    ASSERT_NE(button, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    ASSERT_NE(rect, nullptr);
    engine::Rect r = rect->ScreenRect();
    engine::EventSystem::Of().Click(r.center());
    game.engine.RunRealSeconds(1.5f);
    EXPECT_EQ(EconomicManager::gemsAmount(), before + 30);
}

} // namespace
