// The shipped screens as a player meets them: the shop's blocks and packs, the settings window
// with its language list (every label follows a switch), and the rate-us windows' texts.

#include "game/state/EconomicManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/LocalizeBase.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/game/shipped/ShippedGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using shippedtest::ShippedGame;

namespace {

// Every translated label of the level (active or not) by object id path: name and parent chain.
std::map<std::string, std::string> TranslatedLabels() {
    // Keys are built from names, so two labels with the same chain of names share one entry. The
    // map's size therefore counts distinct paths, not Localize components.
    std::map<std::string, std::string> labels;
    for (const auto& object : engine::Engine::Current().world().objects()) {
        // An object that has been asked to go can still be in the world's list. It is skipped so
        // that a label on its way out does not show up beside its successor.
        if (object->destroyRequested() || !object->GetComponent<Localize>()) continue;
        const engine::Text* text = object->GetComponent<engine::Text>();
        if (!text) continue;
        std::string path = object->name();
        // The path grows from the label upwards, with each parent put in front: "Label" under
        // "Card" under "Shop" becomes "Shop/Card/Label". A root object keeps its bare name.
        for (const engine::Transform* up = object->transform().parent(); up; up = up->parent())
            path = up->gameObject().name() + "/" + path;
        labels[path] = text->text;
    }
    return labels;
}

// Hands back a reference to the live text, not a copy, so it follows later changes and lasts only
// as long as the object does. The object must exist and carry a Text, because nothing is checked
// on the way.
const std::string& TextOf(const std::string& name) {
    return ShippedGame::Find(name)->GetComponent<engine::Text>()->text;
}

// The text of a window's part, by its path below the window.
const std::string& TextIn(const std::string& window, const std::string& path) {
    // Starting from the window is what tells equal names apart: both rate windows below have a
    // part called "RateText". Deeper parts are given with slashes, as in "RateInStore/RateLabel".
    return ShippedGame::Find(window)->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text;
}

TEST(ShippedScreens, TheShopShowsReadableBlocksAndBuysAPack) {
    ShippedGame game("screens-shop");
    game.EnterFirstCinema();
    game.OpenShop();
    // Each name gets "Shop" in front, so "GemsBlock" is looked up as "ShopGemsBlock". A missing
    // block ends the test at once, because the next check reads through the pointer.
    for (const char* title : {"GemsBlock", "CouponsBlock", "CashBlock", "PacksBlock"}) {
        const engine::GameObject* block = ShippedGame::Find("Shop" + std::string(title));
        ASSERT_NE(block, nullptr) << title;
        EXPECT_FALSE(
            block->transform().Find("ShopTitle")->gameObject().GetComponent<engine::Text>()->text.empty());
    }
    EXPECT_EQ(TextOf("GemsPack1Title"), "30 gems");
    EXPECT_EQ(TextOf("GemsPack1Price"), "$0.99") << "the kit's price";
    EXPECT_NE(TextOf("ShopGemsPack2Price"), "NA");
    // Read before the purchase so that only the gain is tested: a balance of 10 has to become 70,
    // whatever a new game starts with.
    const int gems = EconomicManager::gemsAmount();
    game.Click("ShopGemsPack2Buy", 1.5f);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 60);
    game.Click("ShopClose");
    EXPECT_FALSE(ShopUIManager::instance->shopUIHolder->activeSelf());
}

// The event blocks sit below the packs; while they show, the shop scrolls down to them.
TEST(ShippedScreens, TheShopGrowsToTheEventBlocksWhileTheyShow) {
    ShippedGame game("screens-shop-event");
    game.EnterFirstCinema();
    game.OpenShop();
    engine::RectTransform* content = ShopUIManager::instance->shopScrollRect->content.get();
    ASSERT_NE(content, nullptr);
    // The height is noted before either event block is switched on, and the last check compares
    // against it.
    const float designed = content->sizeDelta.y;
    engine::GameObject* exchange = ShippedGame::Find("ShopEventExchangeBlock");
    engine::GameObject* iap = ShippedGame::Find("ShopEventIapBlock");
    ASSERT_TRUE(exchange && iap);
    const auto* iapRect = dynamic_cast<const engine::RectTransform*>(&iap->transform());
    ASSERT_NE(iapRect, nullptr);
    // Offsets run downwards as negative numbers. With a content height of 2000, a block whose
    // lower edge is at -2600 lies past the end and needs 2600. A block ending at -1800 would fit
    // already, and the growth check below would prove nothing.
    ASSERT_LT(iapRect->offsetMin().y, -designed) << "the block lies past the usual end";

    // The blocks are switched while the shop is closed, and the test runs no frames before it
    // reads the height. The new size must therefore be in place by the time _ShowShopUI returns.
    ShopUIManager::instance->_CloseShopUI();
    exchange->SetActive(true);
    iap->SetActive(true);
    ShopUIManager::instance->_ShowShopUI();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, -iapRect->offsetMin().y);

    // The same steps backwards, to catch a height that can grow but never shrinks again.
    ShopUIManager::instance->_CloseShopUI();
    exchange->SetActive(false);
    iap->SetActive(false);
    ShopUIManager::instance->_ShowShopUI();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, designed) << "back to its own height after the event";
}

TEST(ShippedScreens, ACountersPlusButtonOpensTheShopAtItsBlock) {
    ShippedGame game("screens-plus");
    game.EnterFirstCinema();
    game.SkipIntro();
    // The key is written before CheckToOpenShop is called, so that the check runs with the shop
    // already marked as unlocked.
    engine::PlayerPrefs::SetInt(ShopUIManager::EnabledShopButtonKey, 1);
    ShopUIManager::instance->CheckToOpenShop();
    engine::GameObject& plus = ShippedGame::Find("Counter_coupons")->transform().Find("Plus")->gameObject();
    ASSERT_TRUE(plus.activeSelf()) << "shown once the shop is unlocked";
    auto* rect = dynamic_cast<engine::RectTransform*>(&plus.transform());
    // The click goes to a point on the screen, the middle of the button, and not to the button
    // object. The button therefore has to be laid out and reachable there.
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    game.engine.RunRealSeconds(1.0f);
    ASSERT_TRUE(ShopUIManager::instance->shopUIHolder->activeSelf());
    // For a block with its pivot in the middle, position plus half the height is its top edge. A
    // block at -900 with height 400 has its top at -700, so the content must have moved up by 700,
    // give or take one unit.
    const engine::RectTransform* block = ShopUIManager::instance->couponsBlock.get();
    EXPECT_NEAR(ShopUIManager::instance->shopScrollRect->content->localPosition().y,
                -(block->localPosition().y + block->rect().height * 0.5f), 1.0f);
}

TEST(ShippedScreens, ALanguageButtonTurnsEveryLabelAndStaysAfterTheReload) {
    // Done before the game is built, so that a language picked by an earlier test in the same
    // process cannot leak into the English texts read below.
    Locale::Reset();
    ShippedGame game("screens-language");
    game.EnterFirstCinema();
    game.SkipIntro();
    game.Click("SettingsButton");
    ASSERT_TRUE(SettingsManager::instance->settingsHolder->activeSelf());
    EXPECT_EQ(TextOf("SettingsSoundState"), "ON");
    // Taken with the settings window open, so its labels are among those compared. The map holds
    // copies of the texts, which stay readable after the level is reloaded.
    const std::map<std::string, std::string> english = TranslatedLabels();
    game.Click("SettingsLanguageBtn");
    ASSERT_TRUE(SettingsManager::instance->languagesScrollView->activeSelf());
    game.Click("SettingsGerman", 2.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    // The default of -1 keeps a key that was never written apart from a stored language number.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("locale", -1), static_cast<int>(engine::SystemLanguage::German));
    const std::map<std::string, std::string> german = TranslatedLabels();
    // The loop below passes over a path that is missing in German, so this size check is what
    // notices labels lost in the reload.
    EXPECT_EQ(german.size(), english.size());
    std::vector<std::string> unchanged;
    for (const auto& [path, text] : english) {
        if (text.empty() || text[0] == '$') continue; // never started, or a price written over it
        auto it = german.find(path);
        // Stored as "path = text", which lets the checks below look for "= Shop" and so match the
        // beginning of a text.
        if (it != german.end() && it->second == text) unchanged.push_back(path + " = " + text);
    }
    // Words the two languages share ("Shop", "Vibration") stay as they are.
    for (const std::string& same : unchanged)
        EXPECT_TRUE(same.find("= Shop") != std::string::npos ||
                    same.find("= Vibration") != std::string::npos ||
                    same.find("= Coupons") != std::string::npos ||
                    same.find("= Projektor") != std::string::npos || same.find("Cinema") != std::string::npos)
            << same;
    // The allowed words alone would let any number of such labels stay the same. This bound limits
    // them: nine pass, ten fail.
    EXPECT_LT(unchanged.size(), 10u);
    // The reload built the level anew with the window closed, so it is opened again before its
    // state label is read.
    game.Click("SettingsButton");
    EXPECT_EQ(TextOf("SettingsSoundState"), "AN");
}

TEST(ShippedScreens, TheRateWindowsShowTheirTexts) {
    Locale::Reset(); // the table lives for the whole run of the program
    ShippedGame game("screens-rate");
    game.EnterFirstCinema();
    game.SkipIntro();
    GUIManager::instance->ShowRateQuestion();
    game.engine.RunRealSeconds(0.3f);
    EXPECT_EQ(TextOf("RateQuestion"), "Do you enjoy our game?");
    EXPECT_EQ(TextOf("RateValue"), "5.0");
    game.Click("RateClose");
    EXPECT_FALSE(GUIManager::instance->rateUIHolder->activeSelf());
    // This window and the next are opened by direct calls, so their texts are tested without
    // depending on which rating leads to which window.
    GUIManager::instance->OpenConfirmRateUI();
    game.engine.RunRealSeconds(0.1f); // its labels start
    EXPECT_EQ(TextIn("RateConfirmWindow", "RateText"), "Thank you! Would you rate us in the store?");
    EXPECT_EQ(TextIn("RateConfirmWindow", "RateInStore/RateLabel"), "Rate in the store");
    GUIManager::instance->OpenBadRateQuestionUI();
    game.engine.RunRealSeconds(0.1f);
    EXPECT_EQ(TextIn("RateFeedbackWindow", "RateText"), "Sorry to hear that. Tell us what to improve?");
    EXPECT_EQ(TextIn("RateFeedbackWindow", "RateSendFeedback/RateLabel"), "Send feedback");
}

} // namespace
