// Every shipped cinema's debug menu carries the stored-state export: its button on the game page
// writes PlayerPrefsBackup.json into the save folder.

#include "tests/game/shipped/ShippedGame.h"

#include "tools/debug/DebugManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// One run of the game covers three levels in turn, so whatever a level leaves behind, an open menu
// or an old backup, has to be cleared inside the loop.
TEST(ShippedStateExportTest, EachCinemasDebugMenuExportsTheStoredState) {
    shippedtest::ShippedGame game("state-export");
    game.EnterFirstCinema();
    const std::filesystem::path file = game.save / "PlayerPrefsBackup.json";
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        if (engine::SceneManager::GetActiveScene().name != level) {
            engine::SceneManager::LoadScene(std::string_view(level));
            game.engine.RunRealSeconds(1.0f);
        }
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, level);
        // Without this, the file written in Level_1 would still be there in Level_2 and pass for
        // that level's export.
        std::filesystem::remove(file);
        ASSERT_TRUE(DebugManager::instance);
        DebugManager::instance->OpenDebugUI();
        DebugManager::instance->_SwitchPage(true); // balances, then the game page
        game.engine.RunRealSeconds(0.2f);
        ASSERT_TRUE(shippedtest::ShippedGame::Find("ExportStateBtn")->activeInHierarchy());
        game.Click("ExportStateBtn");
        std::ifstream in(file);
        ASSERT_TRUE(in.good());
        const nlohmann::json exported = nlohmann::json::parse(in);
        // The export is two parallel lists, where a key's value sits at the same index, so their
        // lengths must match. The search below needs the stored ActiveCinema entry among the keys.
        EXPECT_EQ(exported["keys"].size(), exported["values"].size());
        EXPECT_NE(std::find(exported["keys"].begin(), exported["keys"].end(), "ActiveCinema"),
                  exported["keys"].end());
        DebugManager::instance->CloseDebugUI();
    }
}

} // namespace
