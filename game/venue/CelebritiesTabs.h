#pragma once
// The catalogue's page tabs: one CatalogTab per child of the holder, in child order, each with a
// selected and an unselected look and a red sign for an unpaid finished page.

#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Button;
}
class CelebrityCatalog;

class CatalogTab : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> selectedTab, unselectedTab, redSign;
};

class CelebritiesTabs : public engine::Behaviour {
public:
    std::vector<engine::Ref<CatalogTab>> tabs;
    std::vector<engine::Ref<engine::Button>> tabsButtons;
    engine::Ref<CelebrityCatalog> catalog;
    bool isInit = false;

    // Collects the tabs once.
    void Init();
    // Shows tab `index` selected and the catalogue's page `index` (out of range: logged by it).
    void _OpenTab(int index);
    void DeactivateAllTabs();
    void UpdateUI();
    void TabRedSign(CatalogTab& tab, bool state);
};
