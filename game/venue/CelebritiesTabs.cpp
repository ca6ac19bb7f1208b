/*
 * Builds the tab list from the holder's children on first use and switches each tab's look.
 * Opening, resetting and refreshing call Init themselves, so no separate set-up call is needed.
 * Tabs and catalogue pages are matched by index, so the order of the children must follow the
 * order of the pages.
 */
#include "game/venue/CelebritiesTabs.h"

#include "game/venue/CelebrityCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void CelebritiesTabs::Init() {
    if (isInit) return;
    // Later calls keep the list collected here, so children added afterwards are not picked up
    // while isInit stays true.
    isInit = true;
    tabs.clear();
    tabsButtons.clear();
    engine::Transform& holder = transform();
    for (int i = 0; i < holder.childCount(); ++i) {
        engine::GameObject& child = holder.GetChild(i).gameObject();
        // A child lacking one of the two components is left out of that list only, so tabs and
        // tabsButtons share indices only when the children carry both.
        if (auto* tab = child.GetComponent<CatalogTab>()) tabs.emplace_back(tab);
        if (auto* button = child.GetComponent<engine::Button>()) tabsButtons.emplace_back(button);
    }
}

void CelebritiesTabs::DeactivateAllTabs() {
    Init();
    for (const auto& tab : tabs) {
        if (!tab) continue;
        SetActive(tab->selectedTab, false);
        SetActive(tab->unselectedTab, true);
    }
}

void CelebritiesTabs::_OpenTab(int index) {
    DeactivateAllTabs();
    // An index out of range leaves all tabs unselected and is still passed to the catalogue.
    if (index >= 0 && index < static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(index)]) {
        SetActive(tabs[static_cast<size_t>(index)]->selectedTab, true);
        SetActive(tabs[static_cast<size_t>(index)]->unselectedTab, false);
    }
    CelebrityCatalog* owner = catalog ? catalog.get() : CelebrityCatalog::instance.get();
    if (owner) owner->_ShowPage(index);
}

void CelebritiesTabs::UpdateUI() {
    Init();
    const CelebrityCatalog* owner = catalog ? catalog.get() : CelebrityCatalog::instance.get();
    if (!owner) return;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        // A tab without a matching page gets false, which also clears a sign shown earlier.
        const bool sign = i < owner->celebritiesPages.size() && owner->celebritiesPages[i].isFinished &&
                          !owner->celebritiesPages[i].isRewardTaken;
        TabRedSign(*tabs[i], sign);
    }
}

void CelebritiesTabs::TabRedSign(CatalogTab& tab, bool state) {
    SetActive(tab.redSign, state);
}
