#pragma once
// The level's shop window. So far what the purchase grants use: closing and refreshing the window,
// the pack objects a grant hides, and the closed notice; opening, unlocking and scrolling grow here.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class ShopUIManager : public engine::Behaviour {
public:
    // The first shop manager created in the level stays.
    static inline engine::Ref<ShopUIManager> instance;
    // Raised each time the shop closes.
    static inline engine::Event<> OnCloseShopUI;

    // ---- level data ----
    engine::Ref<engine::GameObject> shopUIHolder; // the window root
    engine::Ref<engine::GameObject> noAdsPack;
    engine::Ref<engine::GameObject> speedPack;
    engine::Ref<engine::GameObject> helpersCapacityPack;
    engine::Ref<engine::GameObject> helpersSpeedPack;
    engine::Ref<engine::GameObject> premiumPack;
    engine::Ref<engine::GameObject> starterPack;

    static constexpr const char* EnabledShopButtonKey = "EnabledShopButton";

    // ---- state ----
    bool isShopActive = false; // the shop button shows (the shop has been unlocked)

    void Awake() override;

    // Unlocks the shop: writes EnabledShopButtonKey = 1 and flushes the store; nothing else.
    void _EnableShop();
    // isShopActive := whether EnabledShopButtonKey exists.
    void CheckToOpenShop();

    // Closing after a purchase: click feedback, the window hidden, OnCloseShopUI, then the
    // "popupAction" event (shop, auto, automatic, close).
    void CloseShopUI();
    // Hides the window and shows it again at once, so its content runs its enable handlers anew.
    void RefreshShopUI();

private:
    void CloseShop();
};
