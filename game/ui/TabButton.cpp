/*
 * Runs a tab strip in which the controller alone decides what is current. A click goes from the
 * button to SelectTab, which updates the old and new buttons and then the panels. Buttons never
 * deselect each other, so calling SetSelected directly can leave two tabs looking selected.
 */
#include "game/ui/TabButton.h"

#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace TabsSystem {

void TabButton::SetSelected(bool selected) {
    _isSelected = selected;
    UpdateAppearance();
    if (selected) _onTabSelected.Invoke();
}

void TabButton::Deselect() {
    _isSelected = false;
    UpdateAppearance();
}

void TabButton::UpdateAppearance() {
    engine::Image* icon = _icon.get();
    if (!icon) return;
    // One missing sprite is enough to fall back to colours, so the icon is never given an empty
    // sprite name.
    if (!_spriteSelected.empty() && !_spriteUnselected.empty()) {
        icon->sprite = _isSelected ? _spriteSelected : _spriteUnselected;
    } else {
        icon->color = _isSelected ? _colorSelected : _colorUnselected;
    }
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    Click();
}

void TabButton::Click() {
    TabController* controller =
        _tabController ? _tabController.get() : GetComponentInParent<TabController>(true);
    if (controller) controller->SelectTab(this, false);
}

void TabController::SelectTab(TabButton* tab, bool force) {
    int index = -1;
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        if (tab && _tabButtons[i].get() == tab) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) return;
    if (TabButton* previous = _currentTab.get()) previous->Deselect();
    _currentTab = engine::Ref<TabButton>(tab);
    // The tab's own event fires here, for forced selections too, when CurrentTab is already the
    // new one but the old panel still shows.
    tab->SetSelected(true);
    ActivatePanelByIndex(index);
    if (!force) OnTabSelected.Invoke(index);
    GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
}

void TabController::ActivatePanelByIndex(int index) {
    // Returning before the loop keeps the present panel visible when a tab has no panel of its
    // own.
    if (index < 0 || static_cast<size_t>(index) >= _contentPanels.size()) return;
    for (size_t i = 0; i < _contentPanels.size(); ++i) {
        if (engine::GameObject* panel = _contentPanels[i].get())
            panel->SetActive(static_cast<int>(i) == index);
    }
}

void TabController::ResetToFirstTab() {
    if (!_tabButtons.empty()) SelectTab(_tabButtons.front().get(), true);
}

} // namespace TabsSystem
