// The tab strip: clicks and forced selections, panels shown by index, tabs the controller does not
// list, and the reset to the first tab.

#include "game/ui/TabButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TabsSystem::TabButton;
using TabsSystem::TabController;

// Three tabs under one controller, with only two panels. Tab and controller listeners write to the
// same list, so a test can check which events came and also in what order.
class TabStrip : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& strip = engine::GameObject::Create("Strip");
        controller = &strip.AddComponent<TabController>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& button = engine::GameObject::Create("Tab" + std::to_string(i));
            // The tabs are given no controller of their own, so a click has to find it by going up
            // from the button to its parent.
            button.transform().SetParent(&strip.transform());
            TabButton& tab = button.AddComponent<TabButton>();
            engine::Image& icon = button.AddComponent<engine::Image>();
            tab._icon = &icon;
            tab._onTabSelected.AddListener([this, i] { events.push_back("tab" + std::to_string(i)); });
            tabs.push_back(&tab);
            engine::GameObject& panel = engine::GameObject::Create("Panel" + std::to_string(i));
            panels.push_back(&panel);
        }
        // Only the first tab gets both sprites. The other two have none and so show their state by
        // colour, which lets one strip cover both looks.
        tabs[0]->_spriteSelected = "tab_on";
        tabs[0]->_spriteUnselected = "tab_off";
        controller->_tabButtons = {tabs[0], tabs[1], tabs[2]};
        controller->_contentPanels = {panels[0], panels[1]}; // the third tab has no panel
        controller->OnTabSelected.AddListener(
            [this](int index) { events.push_back("controller" + std::to_string(index)); });
    }
    // One digit for each listed panel, so "01" means that the second panel alone is showing.
    std::string Shown() const {
        std::string out;
        for (const auto& panel : controller->_contentPanels)
            out += panel->activeSelf() ? "1" : "0";
        return out;
    }
    void Click(int i) {
        engine::PointerEventData data;
        tabs[static_cast<size_t>(i)]->OnPointerClick(data);
    }

    screenstest::ScreensWorld world;
    TabController* controller = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<engine::GameObject*> panels;
    std::vector<std::string> events;
};

// One selection and the full state expected after it: events in order, panels and current tab.
struct TabStep {
    const char* name;
    int click;   // the tab clicked; -1: ResetToFirstTab
    bool forced; // SelectTab(tab, true) instead of a click
    std::vector<std::string> events;
    const char* panels;
    int current;
};

// The rows run as a sequence, each starting from the state the last one left. That is why the
// third tab, which has no panel, still reads "10": the panel of the forced first tab stays up.
TEST_F(TabStrip, SelectionsShowTheirPanelAndOnlyThePlayersOwnChoicesReachTheController) {
    const TabStep steps[] = {
        {"a click finds the controller above", 1, false, {"tab1", "controller1"}, "01", 1},
        {"forced: the tab's event, not the controller's", 0, true, {"tab0"}, "10", 0},
        {"a tab past the panels changes no panel", 2, false, {"tab2", "controller2"}, "10", 2},
        {"reset to the first tab", -1, false, {"tab0"}, "10", 0},
    };
    for (const TabStep& step : steps) {
        SCOPED_TRACE(step.name);
        events.clear();
        if (step.click < 0) {
            // The reset goes through the same quiet path as a forced selection: the tab hears of
            // it, but the controller's listeners do not.
            controller->ResetToFirstTab();
        } else if (step.forced) {
            controller->SelectTab(tabs[static_cast<size_t>(step.click)], true);
        } else {
            Click(step.click);
        }
        EXPECT_EQ(events, step.events);
        EXPECT_EQ(Shown(), step.panels);
        EXPECT_EQ(controller->CurrentTab(), tabs[static_cast<size_t>(step.current)]);
        // Checks all three tabs, so a former tab that was not deselected is caught as well as a
        // wrong new one.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tabs[static_cast<size_t>(i)]->IsSelected(), i == step.current) << i;
    }
}

TEST_F(TabStrip, TheLookFollowsTheStateBySpritesWhenBothAreSetElseByColour) {
    controller->SelectTab(tabs[0], true);
    EXPECT_EQ(tabs[0]->_icon->sprite, "tab_on");
    // Selecting the first tab redraws only the tabs whose state changes. The second was never
    // selected, so its icon keeps its initial white and does not take the unselected colour.
    EXPECT_EQ(tabs[1]->_icon->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "never drawn yet";
    Click(1);
    EXPECT_EQ(tabs[0]->_icon->sprite, "tab_off");
    EXPECT_EQ(tabs[1]->_icon->color, tabs[1]->_colorSelected);
    Click(2);
    // Now that it has been selected and left again, the second tab does take its unselected
    // colour.
    EXPECT_EQ(tabs[1]->_icon->color, tabs[1]->_colorUnselected);
}

TEST_F(TabStrip, AnUnlistedTabAndAButtonWithoutAControllerChangeNothing) {
    // Gives the strip a known selection, so that "nothing changed" can be checked against the
    // second tab and its panel.
    controller->SelectTab(tabs[1], true);
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    TabButton& stranger = loose.AddComponent<TabButton>();
    events.clear();
    // A tab missing from _tabButtons is refused before any event or change, and the earlier
    // selection stays.
    controller->SelectTab(&stranger, false);
    engine::PointerEventData data;
    stranger.OnPointerClick(data); // no controller above it
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller->CurrentTab(), tabs[1]);
    EXPECT_FALSE(stranger.IsSelected());
    EXPECT_EQ(Shown(), "01");
    // An explicit controller wins over the one above.
    stranger._tabController = controller;
    // Being listed is needed as well as having a controller. The tab is appended after the three
    // others, so its index is 3.
    controller->_tabButtons.push_back(&stranger);
    stranger.OnPointerClick(data);
    EXPECT_EQ(controller->CurrentTab(), &stranger);
    // Only the controller's event appears, because no listener was put on this tab's own event.
    EXPECT_EQ(events, std::vector<std::string>{"controller3"});
}

} // namespace
