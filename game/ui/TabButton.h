#pragma once
// The tab strip used by the shop and the event screens. A tab button shows its selected or
// unselected look (sprites when both are set, else colours) and reports a click to its
// controller; the controller keeps one tab current, shows the panel at that tab's index and
// raises OnTabSelected for the player's own choices.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace TabsSystem {

class TabController;

class TabButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // ---- level data ----
    engine::Ref<engine::Image> _icon;
    std::string _spriteSelected;
    std::string _spriteUnselected;
    engine::Color _colorSelected = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color _colorUnselected = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::EventSlot _onTabSelected;
    engine::Ref<TabController> _tabController; // the nearest controller above when unset

    bool IsSelected() const { return _isSelected; }
    // Marks the tab and redraws it; selecting also raises _onTabSelected.
    void SetSelected(bool selected);
    // Marks the tab unselected and redraws it without raising anything.
    void Deselect();
    void UpdateAppearance();
    // SelectTab(this, not forced) on the controller; nothing without one.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The same as a pointer click, for code and level-data buttons.
    void Click();

private:
    bool _isSelected = false;
};

class TabController : public engine::Behaviour {
public:
    // ---- level data ----
    std::vector<engine::Ref<TabButton>> _tabButtons;             // in strip order
    std::vector<engine::Ref<engine::GameObject>> _contentPanels; // parallel to the buttons

    // The selected index, for the player's own choices only (not for forced ones).
    engine::Event<int> OnTabSelected;

    TabButton* CurrentTab() const { return _currentTab.get(); }

    // Makes `tab` current: the previous one deselected, the tab selected (its own event), its
    // panel shown, OnTabSelected raised unless forced, click feedback. A tab not in the list is
    // ignored.
    void SelectTab(TabButton* tab, bool force);
    // Shows the panel at `index` and hides the others; an index past the panels changes nothing.
    void ActivatePanelByIndex(int index);
    // Forced selection of the first tab, when there is one.
    void ResetToFirstTab();

private:
    engine::Ref<TabButton> _currentTab;
};

} // namespace TabsSystem
