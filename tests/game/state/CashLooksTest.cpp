// The currency-dependent looks in cinemas paying green, blue and pink cash and in a level without
// a currency manager: which colour, material, icon, particle sprite and object set each component
// leaves on its object after the first run.

#include "tests/game/ui/ScreensFixture.h"

#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDependImage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/present/Material.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts with a comma because the text is appended to objects already in the level's list. The
// sprites begin as "authored", so a component that leaves its object alone can be told from one
// that writes an empty name. The icon indices differ (2 for the object, 1 for the universal image,
// 0 for gems), which shows that each component uses its own index. The sets list has no pink
// entry, so a pink cinema has nothing to switch on.
const char* kLookObjects = R"(,
  {"id": "colour", "name": "Colour", "components": [{"type": "Image", "fields": {"sprite": "authored"}}, {"type": "CashDependColor"}]},
  {"id": "mesh", "name": "Mesh", "components": [{"type": "MeshRenderer"}, {"type": "CashDependMaterial"}]},
  {"id": "icon", "name": "Icon", "components": [{"type": "Image", "fields": {"sprite": "authored"}},
     {"type": "CashDependObject", "fields": {"image": {"$ref": "icon"}, "cashIconId": 2}}]},
  {"id": "vfx", "name": "Vfx", "components": [{"type": "ParticleSystem", "fields": {"textureSheetSprites": ["authored"]}},
     {"type": "CashDependVFX"}]},
  {"id": "universal", "name": "Universal", "components": [{"type": "Image", "fields": {"sprite": "authored"}},
     {"type": "CurrencyDependImage", "fields": {"InitOnStart": true, "currencyData": {"$asset": "Currency_universalCash"}, "IconId": 1}}]},
  {"id": "gems", "name": "Gems", "components": [{"type": "Image", "fields": {"sprite": "authored"}},
     {"type": "CurrencyDependImage", "fields": {"InitOnStart": true, "currencyData": {"$asset": "Currency_gems"}, "IconId": 0}}]},
  {"id": "greenSet", "name": "GreenSet"},
  {"id": "blueSet", "name": "BlueSet"},
  {"id": "sets", "name": "Sets", "components": [{"type": "CurrencyDependObject", "fields": {"InitOnStart": true,
     "currencyVariations": [{"type": "greenCash", "objects": [{"$ref": "greenSet"}]},
                            {"type": "blueCash", "objects": [{"$ref": "blueSet"}]}]}}]})";

// One row of expected results. An empty material means the renderer has none, while an empty
// universal sprite means the authored one was cleared.
struct LookCase {
    const char* name;
    const char* level;
    bool currencyManager;
    const char* colour;   // the image colour as "#RRGGBB"
    const char* material; // the renderer's material name, "" for none
    const char* icon;     // CashDependObject's sprite (icon 2)
    const char* vfx;      // the particle system's first sprite (icon 5)
    const char* universal;
    bool greenShown, blueShown;
};

class CashLooks : public ::testing::TestWithParam<LookCase> {};

// Formats a colour for comparison with the table, rounding each channel to the nearest byte:
// 34/255 scales back to about 34, gains 0.5 and is cut to 34, printed as 22. The buffer holds
// exactly the hash, six digits and the terminator, so channels must lie between 0 and 1.
std::string Hex(const engine::Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.r * 255.0f + 0.5f),
                  static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f));
    return text;
}

// Looks the object up by name in the current level. Neither result is tested before it is
// dereferenced, so the object must exist and carry a T.
template <class T> T& On(const char* name) {
    return *engine::GameObject::Find(name)->GetComponent<T>();
}

// Rewrites the currency records first, then writes and enters the level, because the components
// read the records during their first run. The assertions afterwards look only at what was left on
// each object, not at how the component found its currency.
TEST_P(CashLooks, FirstRunTakesTheLevelCashLook) {
    const LookCase& c = GetParam();
    screenstest::ScreensWorld world;
    // Distinct icons and a material per cash record, so that each component's pick shows.
    std::vector<std::unique_ptr<engine::Material>> materials;
    for (const char* cash : {"greenCash", "blueCash", "pinkCash"}) {
        auto* record = engine::AssetDatabase::Find<CurrencyData>(std::string("Currency_") + cash);
        ASSERT_NE(record, nullptr) << cash;
        record->Icons.clear();
        // Six icons give indices 0 to 5, just enough for the highest one expected, the particle
        // system's 5. The names carry cash and index, as in "blueCash_2", so a wrong record and a
        // wrong index fail differently.
        for (int i = 0; i < 6; ++i)
            record->Icons.push_back(std::string(cash) + "_" + std::to_string(i));
        // The vector owns the materials and the records only refer to them. Holding them through
        // unique_ptr keeps their addresses fixed while the vector grows.
        materials.push_back(std::make_unique<engine::Material>(std::string("mat_") + cash));
        record->cashMaterial = engine::Ref<engine::Material>(materials.back().get());
    }
    engine::AssetDatabase::Find<CurrencyData>("Currency_gems")->Icons = {"gems_0"};
    const std::string objects =
        c.currencyManager ? economytest::CurrencyManagerObject() + kLookObjects : std::string(kLookObjects);
    world.WriteLevel(c.level, gametest::GameWorld::CinemaLevel(objects));
    // Capturing starts before the level is entered, since messages about a missing part come from
    // the components' first run.
    engine::LogCapture logs;
    world.EnterLevel(c.level);
    EXPECT_FALSE(logs.ContainsFragment("No ")) << "every component found its part";

    EXPECT_EQ(Hex(On<engine::Image>("Colour").color), c.colour);
    const engine::Material* material = On<engine::MeshRenderer>("Mesh").sharedMaterial();
    EXPECT_EQ(material ? material->name() : std::string(), c.material);
    EXPECT_EQ(On<engine::Image>("Icon").sprite, c.icon);
    EXPECT_EQ(On<engine::ParticleSystem>("Vfx").textureSheetSprites.front(), c.vfx);
    EXPECT_EQ(On<engine::Image>("Universal").sprite, c.universal);
    EXPECT_EQ(On<engine::Image>("Gems").sprite, "gems_0") << "a given record's icon needs no manager";
    const auto& variations = On<CurrencyDependObject>("Sets").currencyVariations;
    // Stops the test here if the list was not read as two entries, because the next lines index it
    // directly.
    ASSERT_EQ(variations.size(), 2u);
    EXPECT_EQ(variations[0].objects.at(0)->activeSelf(), c.greenShown);
    EXPECT_EQ(variations[1].objects.at(0)->activeSelf(), c.blueShown);
}

// The level decides the cash: Level_1 green, Level_2 blue, Level_3 pink. Pink shows neither object
// set because no variation names it. Without a manager the colour, material, icon and particle
// sprite stay as authored and the universal image loses its sprite, yet the blue set is still
// shown in Level_2, so that choice does not depend on the manager.
INSTANTIATE_TEST_SUITE_P(Cinemas, CashLooks,
                         ::testing::Values(LookCase{"Green", "Level_1", true, "#22C55E", "mat_greenCash",
                                                    "greenCash_2", "greenCash_5", "greenCash_1", true, false},
                                           LookCase{"Blue", "Level_2", true, "#3B82F6", "mat_blueCash",
                                                    "blueCash_2", "blueCash_5", "blueCash_1", false, true},
                                           LookCase{"Pink", "Level_3", true, "#EC4899", "mat_pinkCash",
                                                    "pinkCash_2", "pinkCash_5", "pinkCash_1", false, false},
                                           LookCase{"NoManager", "Level_2", false, "#FFFFFF", "", "authored",
                                                    "authored", "", false, true}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             return std::string(info.param.name);
                         });

// The object has the two components but neither part they work on; both messages must appear, so
// the first failure may not stop the second component.
TEST(CashLooksErrors, MissingRendererOrParticleSystemIsNamed) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject() + R"(,
      {"id": "bare", "name": "Bare", "components": [{"type": "CashDependMaterial"}, {"type": "CashDependVFX"}]})"));
    engine::LogCapture logs;
    world.EnterLevel("Level_2");
    EXPECT_TRUE(logs.Contains("No Mesh Renderer found in Bare"));
    EXPECT_TRUE(logs.Contains("No Particle System found in Bare"));
}

// Index 40 lies past the blue record's icons. The sprite must end up empty, not "authored": a
// failed lookup clears the image as well as logging the currency and the index.
TEST(CashLooksErrors, IconPastTheListLeavesNoSprite) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject() + R"(,
      {"id": "icon", "name": "Icon", "components": [{"type": "Image", "fields": {"sprite": "authored"}},
         {"type": "CashDependObject", "fields": {"image": {"$ref": "icon"}, "cashIconId": 40}}]})"));
    engine::LogCapture logs;
    world.EnterLevel("Level_2");
    EXPECT_EQ(On<engine::Image>("Icon").sprite, "");
    EXPECT_TRUE(logs.Contains("blueCash does not have icon with id:40"));
}

} // namespace
