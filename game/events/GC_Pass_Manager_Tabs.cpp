// The pass window's tab list: one tab per level, the cover over the unreached progress line, the
// scroll to the last bought level and the premium unlock.
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/events/ScrollToCurrentItem.h"
#include "game/state/CurrencyData.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"

namespace {

void ShowEdgeForFirstLevel(const engine::Ref<engine::GameObject>& edge, bool shown) {
    if (engine::GameObject* go = edge.get()) go->SetActive(shown);
}

} // namespace

// Rebuilds the whole list: the old tabs are destroyed, then one copy of the template is made for
// each coreList entry, in table order. That order is a rule to keep, because UpdateTabsUi pairs
// tab i with coreList[i].
void GC_Pass_Manager::InitTabs() {
    if (_currentLevel <= 0) ShowEdgeForFirstLevel(edgeForFirstLvl, true);
    // The refresh reads the level table by tab position, so the tabs of an earlier season on this
    // level give way to this season's.
    for (const engine::Ref<GC_Pass_Tab>& ref : _gcPassTabs)
        if (GC_Pass_Tab* old = ref.get()) engine::Object::Destroy(&old->gameObject());
    // Clearing happens before the early return below, so without pass data the list stays empty
    // and the cover and scroll methods do nothing.
    _gcPassTabs.clear();

    const GC_Data* data = GCDataCurrent.get();
    GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass) return;
    const engine::GameObject* tabTemplate = _gcPassTabTemplate.get();
    if (!tabTemplate) {
        engine::Debug::LogWarning("GC_Pass_Manager: no pass tab template; the pass window shows no levels");
    } else {
        // Read once before the loop, so the tabs of one build agree on the premium state.
        const bool premium = engine::PlayerPrefs::HasKey(GC_PassPremium());
        bool edgeGiven = false;
        for (GC_Data_Pass_Core& entry : pass->coreList) {
            engine::GameObject* copy = engine::Instantiate(*tabTemplate, _gcPassTabParent.get());
            GC_Pass_Tab* tab = copy ? copy->GetComponent<GC_Pass_Tab>() : nullptr;
            if (!tab) {
                engine::Debug::LogWarning("GC_Pass_Manager: the pass tab template has no GC_Pass_Tab");
                if (copy) engine::Object::Destroy(copy);
                // The other copies would come from the same template and lack the component too,
                // so one failure ends the loop.
                break;
            }
            copy->SetActive(true);
            tab->paid = premium;
            tab->Init(this, entry);
            _gcPassTabs.emplace_back(tab);
            // Tabs below the current level stay unlocked. If the tabs report levels 1 to 5 and
            // _currentLevel is 3, tabs 1 and 2 are skipped here, 3 to 5 are locked, and only 3
            // gets the edge.
            if (tab->GetLevel() < _currentLevel) continue;
            tab->LockTab();
            if (!edgeGiven) tab->SetActiveEdge(true);
            edgeGiven = true;
        }
    }
    if (GC_Pass_Tutorial* tutorial = _gcPassTutorial.get()) tutorial->Init(this);
}

// Refreshes the existing tabs in place and creates none, so it can run after each level change.
// The first-level edge is only hidden here; InitTabs is what shows it.
void GC_Pass_Manager::UpdateTabsUi() {
    if (_currentLevel > 0) ShowEdgeForFirstLevel(edgeForFirstLvl, false);
    const GC_Data* data = GCDataCurrent.get();
    GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    const int levels = pass ? pass->GetLevelCount() : 0;
    for (size_t i = 0; i < _gcPassTabs.size(); ++i) {
        GC_Pass_Tab* tab = _gcPassTabs[i].get();
        if (!tab) continue;
        // The current season's table can be shorter than the tab list. Tabs past its end keep the
        // buttons they had.
        if (static_cast<int>(i) < levels) tab->InitButtons(this, pass->coreList[i]);
        if (tab->GetLevel() < _currentLevel) {
            tab->RemoveLockOnTab();
            tab->SetActiveEdge(false);
        } else if (tab->GetLevel() == _currentLevel && i > 0) {
            // The first tab never gets here: when its level equals _currentLevel, the i > 0 test
            // sends it to the last branch, which locks it without an edge.
            tab->SetActiveEdge(true);
            tab->UpdateUI();
        } else {
            tab->LockTab();
            tab->SetActiveEdge(false);
        }
    }
}

// Sizes the cover to the unreached tabs and shifts it past the reached ones. With a tab height of
// 100, ten tabs and three reached, the height is 700 and y is -300.
void GC_Pass_Manager::UpdateSliderCoverPosition() {
    engine::RectTransform* cover = sliderCover.get();
    if (!cover || _gcPassTabs.empty()) return;
    // Counting tabs instead of using _currentLevel keeps the result between 0 and the tab count,
    // so the height cannot turn negative.
    int reached = 0;
    for (const engine::Ref<GC_Pass_Tab>& ref : _gcPassTabs)
        if (const GC_Pass_Tab* tab = ref.get(); tab && tab->GetLevel() <= _currentLevel) ++reached;
    const int count = static_cast<int>(_gcPassTabs.size());
    cover->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     _tabHeight * static_cast<float>(count - reached));
    cover->anchoredPosition.y = -_tabHeight * static_cast<float>(reached);
}

void GC_Pass_Manager::_ScrollToCurrentLevel() {
    const int count = static_cast<int>(_gcPassTabs.size());
    // The tab index is the level minus one, so level 0 has no tab to scroll to. With ten tabs,
    // levels 1 to 9 scroll to indexes 0 to 8.
    if (_currentLevel <= 0 || _currentLevel >= count) return;
    ScrollToCurrentItem* scroll = _scrollToCurrentItem.get();
    GC_Pass_Tab* tab = _gcPassTabs[static_cast<size_t>(_currentLevel - 1)].get();
    if (scroll && tab) scroll->_ScrollTo(tab->GetRectTransform());
}

void GC_Pass_Manager::UnlockPaidTabs() {
    for (const engine::Ref<GC_Pass_Tab>& ref : _gcPassTabs) {
        GC_Pass_Tab* tab = ref.get();
        if (!tab) continue;
        tab->RemovePaidOnTab();
        tab->paid = true;
        // Redrawn last, when paid is already true.
        tab->UpdateUI();
    }
}

void GC_Pass_Manager::DelayUnlockPaidTabs() {
    // The same 0.4 delay as in DelayRemoveBuyButton, so the tabs and the buy button change
    // together when both are called at once.
    Invoke(&GC_Pass_Manager::UnlockPaidTabs, 0.4f);
}

void GC_Pass_Manager::InitLevelSlider() {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    GC_Pass_Slider* bar = _gcPassSliderLevel.get();
    if (!pass || !bar) return;
    GC_Pass_SliderData level;
    if (const CurrencyData* token = pass->token.get()) level.firstSprite = token->ProjectileIcon();
    level.secondSprite = pass->levelBackSprite;
    level.maxProgress = GetTokensRequiredForLevel(_currentLevel);
    // The second number is the level being worked towards: at level 3 the bar gets the tokens
    // required for level 3 as its maximum and 4 as the second value.
    level.secondProgress = _currentLevel + 1;
    level.isLastValue = pass->IsLastLevel(_currentLevel);
    bar->Init(level);
}
