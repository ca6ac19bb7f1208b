// The currency registry's widget factory on the shipped templates: balance counters under the
// counters' parent, bound to their record; the event shop's exchange, purchase and festival
// blocks under their holders, filled from the event's data; nothing once the shop is cleared.

#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/CurrencyDependImage.h"
#include "game/state/EconomicManager.h"
#include "game/ui/BlockExchangeUI.h"
#include "game/ui/BlockIAPUI.h"
#include "game/ui/CurrencyExchange.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/Locale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace {

// Builds a small event shop from JSON and asks the live CurrencyDataManager for widgets, then
// checks where each lands and what it shows. SetUp loads the currency records first, then the
// pass, event and festival assets that name them, and last a canvas with empty holders and a
// manager wired to both holders and templates. The tests reach records by asset name and holders
// by level id. Each test gets a fresh fixture, and the language is reset on both sides so that no
// choice of language leaks between tests.
class CurrencyWidgetFactory : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TemplateLibrary::Clear();
        Locale::Reset();
        Locale::SetCurrentLanguage("English");
        // The first string serves as both the currency type and the end of the asset name, so
        // "gems" becomes Factory_gems with the save key currency_gems. The keys differ so the
        // three balances are stored apart. The three icon names differ as well, which lets a test
        // tell which index a widget picked.
        const char* records[][2] = {{"gems", "currency_gems"},
                                    {"item_alienattack", "currency_item"},
                                    {"FilmFestivalCash", "currency_festival"}};
        for (const auto& r : records) {
            screenstest::ScreensWorld::LoadAsset(
                std::string(R"({"type": "CurrencyData", "name": "Factory_)") + r[0] +
                R"(", "fields": {"type": ")" + r[0] + R"(", "savePref": ")" + r[1] +
                R"(", "Icons": ["icon0", "icon1", "icon2"]}})");
        }
        // The event reaches its currency in two hops: Factory_Event names Factory_Pass, which
        // names the item record. The purchase block's picture is later checked against the icons
        // at the end of that chain.
        screenstest::ScreensWorld::LoadAsset(
            R"({"type": "GC_Data_Pass", "name": "Factory_Pass", "fields": {"item": {"$asset": "Factory_item_alienattack"}}})");
        screenstest::ScreensWorld::LoadAsset(
            R"({"type": "GC_Data", "name": "Factory_Event", "fields": {"eventName": "AlienAttack",
            "_gcDataPass": {"$asset": "Factory_Pass"}}})");
        screenstest::ScreensWorld::LoadAsset(
            R"({"type": "FilmFestivalData", "name": "Factory_Festival", "fields": {
            "_eventCurrencyData": {"$asset": "Factory_FilmFestivalCash"}}})");
        std::string error;
        // Exchanges and purchases get separate holders, so a block placed under the wrong one is
        // noticed. The loader fills ids with the created objects, which is how the tests find the
        // holders later.
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
          {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]},
          {"id": "counters", "name": "Counters", "parent": "canvas", "transform": {"type": "RectTransform"}},
          {"id": "exchanges", "name": "Exchanges", "parent": "canvas", "transform": {"type": "RectTransform"}},
          {"id": "purchases", "name": "Purchases", "parent": "canvas", "transform": {"type": "RectTransform"}},
          {"id": "target", "name": "Target", "parent": "canvas", "transform": {"type": "RectTransform"}},
          {"id": "currencies", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {
             "currencyDatas": [{"$asset": "Factory_gems"}, {"$asset": "Factory_item_alienattack"}, {"$asset": "Factory_FilmFestivalCash"}],
             "currencyUIParent": {"$ref": "counters"},
             "gcBlockExchangeDummy": {"$ref": "exchanges"}, "gcBlockIAPDummy": {"$ref": "purchases"},
             "currencyUIPrefab": {"$template": "CurrencyCounter"}, "gcCurrencyUIPrefab": {"$template": "CurrencyCounterEvent"},
             "blockExchangePrefab": {"$template": "BlockExchange"}, "blockIAPPrefab": {"$template": "BlockIAP"},
             "blockFilmFestivalIAPPrefab": {"$template": "BlockFilmFestivalIAP"},
             "blockFilmFestivalIAPBigPrefab": {"$template": "BlockFilmFestivalIAPBig"}}}]}]})",
                                                      "factory fixture", error, &ids))
            << error;
        world.Frames(1);
        // The pointer is borrowed from the registry's singleton after a frame has run. If it is
        // null, the failed assertion keeps the test body from running, so the tests use manager
        // without checking it again.
        manager = CurrencyDataManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override { Locale::Reset(); }

    // Takes the type's spelling as used in SetUp, not the enum value: "gems" finds Factory_gems.
    CurrencyData* Record(const std::string& type) const {
        return engine::AssetDatabase::Find<CurrencyData>("Factory_" + type);
    }
    // Uses at(), so a mistyped id throws instead of quietly adding a null object to the map.
    engine::Transform& Holder(const std::string& id) { return ids.at(id)->transform(); }
    // The object hands out its base Transform, so a cast is needed. It would give null for an
    // object declared without a RectTransform, which is why the level declares one for "target".
    engine::RectTransform* Target() { return dynamic_cast<engine::RectTransform*>(&Holder("target")); }

    screenstest::ScreensWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
    CurrencyDataManager* manager = nullptr;
};

TEST_F(CurrencyWidgetFactory, CountersAreMadeUnderTheirParentAndFollowTheirRecord) {
    struct Case {
        const char* name;
        bool event; // the event counter's template
        const char* record;
        const char* object;
    };
    const Case cases[] = {{"plain counter", false, "gems", "CurrencyCounter"},
                          {"event counter", true, "item_alienattack", "CurrencyCounterEvent"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyData* record = Record(c.record);
        ASSERT_NE(record, nullptr);
        // The balance is set before the counter exists, so the first text, 1.2K, proves that
        // creation reads the current amount. The later change to 7 proves that the counter also
        // listens.
        record->SetAmount(1200);
        CurrencyUI* counter =
            c.event ? manager->CreateNewGCCurrencyUI(record) : manager->CreateNewCurrencyUI(record);
        ASSERT_NE(counter, nullptr);
        // The new object carries its template's name, which shows that each factory method used
        // its own template and not the other's.
        EXPECT_EQ(counter->gameObject().name(), c.object);
        EXPECT_EQ(counter->transform().parent(), &Holder("counters"));
        EXPECT_TRUE(counter->gameObject().activeInHierarchy());
        EXPECT_TRUE(counter->initComplete);
        ASSERT_TRUE(counter->amountText);
        EXPECT_EQ(counter->amountText->text, "1.2K");
        record->SetAmount(7);
        EXPECT_EQ(counter->amountText->text, "7");
    }
    // Both cases run against the same holder, so the two counters stand side by side: making the
    // second must not replace the first.
    EXPECT_EQ(Holder("counters").childCount(), 2);
}

TEST_F(CurrencyWidgetFactory, EventShopBlocksAreMadeUnderTheirHoldersAndFilledFromTheEventsData) {
    CurrencyData* item = Record("item_alienattack");
    // Each pair is the price in gems followed by the amount received. The three differ in both
    // numbers, so a swapped field or a shifted index fails: tile 1 must cost 20, give 12 and show
    // icon1.
    const std::vector<ExchangePair> pairs = {{10, 5}, {20, 12}, {50, 40}};
    BlockExchangeUI* exchange = manager->CreateNewShopUI(item, Target(), pairs, 801);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->transform().parent(), &Holder("exchanges"));
    // The size is asserted before the loop because the tiles are indexed by the pair's position,
    // and a shorter list would be read past its end.
    ASSERT_EQ(exchange->currencyExchanges.size(), 3u);
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        const CurrencyExchange& tile = *exchange->currencyExchanges[i];
        EXPECT_EQ(tile.targetCurrency, CurrencyType::item_alienattack);
        EXPECT_EQ(tile.price, pairs[i].sourceCount);
        EXPECT_EQ(tile.currencyToGetValue, pairs[i].targetCount);
        // The button keeps its own copy of the price, so it is checked beside the tile's: if the
        // two drifted apart, the player would see one cost and be tested against another.
        EXPECT_EQ(exchange->gemsButtons[i]->needAmount, pairs[i].sourceCount);
        EXPECT_EQ(exchange->currencyDependImages[i]->image->sprite, "icon" + std::to_string(i));
    }
    // The expected text comes from the same lookup with the same key, so rewording the translation
    // does not break the test.
    EXPECT_EQ(exchange->blockLabel->text, Locale::TranslatedText(801));
    EXPECT_EQ(exchange->RectTransformParent(), dynamic_cast<engine::RectTransform*>(&Holder("exchanges")));

    BlockIAPUI* pack =
        manager->CreateNewIapUI(engine::AssetDatabase::Find<GC_Data>("Factory_Event"), Target(), 30, 802);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->transform().parent(), &Holder("purchases"));
    EXPECT_EQ(pack->_tileText->text, Locale::TranslatedText(802));
    // This is the last of the item's three icons, whereas the exchange tiles take one icon each by
    // position.
    EXPECT_EQ(pack->_mainImage->sprite, "icon2");

    FilmFestivalData* festival = engine::AssetDatabase::Find<FilmFestivalData>("Factory_Festival");
    BlockFilmFestivalIAPUI* small = manager->CreateNewFilmFestivalIapUI(festival);
    BlockFilmFestivalIAPUI* big = manager->CreateNewFilmFestivalIapUIBig(festival);
    ASSERT_TRUE(small && big);
    EXPECT_EQ(small->gameObject().name(), "BlockFilmFestivalIAP");
    EXPECT_EQ(big->gameObject().name(), "BlockFilmFestivalIAPBig");
    // The two festival blocks go to different holders: the small one sits with the exchanges and
    // the big one with the purchases.
    EXPECT_EQ(small->transform().parent(), &Holder("exchanges"));
    EXPECT_EQ(big->transform().parent(), &Holder("purchases"));
    EXPECT_EQ(small->_mainImage->sprite, "icon2");
    EXPECT_EQ(big->RectTransformParent(), dynamic_cast<engine::RectTransform*>(&Holder("purchases")));
}

// A pair list shorter than the block's exchanges sets up what it has, hides the rest and says so; a cleared
// event shop makes no more blocks, and a missing template makes nothing, each with an error line.
TEST_F(CurrencyWidgetFactory, MissingPairsHoldersAndTemplatesAreReported) {
    engine::LogCapture log;
    // One pair is given for a block with three exchanges. Tile 0 is priced at 10 and stays
    // visible, while tiles 1 and 2 have nothing to offer and must be hidden rather than keep the
    // template's values.
    BlockExchangeUI* block = manager->CreateNewShopUI(Record("item_alienattack"), Target(), {{10, 5}}, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->currencyExchanges[0]->price, 10);
    EXPECT_TRUE(block->currencyExchanges[0]->gameObject().activeSelf());
    EXPECT_FALSE(block->currencyExchanges[1]->gameObject().activeSelf()) << "no pair: hidden";
    EXPECT_FALSE(block->currencyExchanges[2]->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("BlockExchangeUI 'BlockExchange': 1 exchange pairs for 3 exchanges"));

    manager->ClearEventShop();
    world.Frames(1);
    // The record and the pair are valid here, so the refusal comes from the cleared shop and not
    // from bad arguments.
    EXPECT_EQ(manager->CreateNewShopUI(Record("item_alienattack"), Target(), {{1, 1}}, 0), nullptr);
    EXPECT_EQ(manager->CreateNewFilmFestivalIapUIBig(nullptr), nullptr);
    // An empty reference takes the plain counter's template away, while the gems record passed
    // next is still a real one.
    manager->currencyUIPrefab = {};
    EXPECT_EQ(manager->CreateNewCurrencyUI(Record("gems")), nullptr);
    int errors = 0;
    // The capture has been running since the start of the test, so the total covers the short pair
    // list as well as the three refused requests. Each comparison adds 1 for an error and 0 for
    // other messages.
    for (const auto& e : log.Entries())
        errors += e.type == engine::LogType::Error;
    EXPECT_EQ(errors, 3);
    // A refused counter must leave nothing behind, not even an empty object under the holder.
    EXPECT_EQ(Holder("counters").childCount(), 0);
}

} // namespace
