#pragma once
// The level's shop window: opening it from the shop button (with its first-ever event), closing
// and refreshing it, the pack objects a grant hides, the closed notice, the unlock of its button,
// the starter pack's showing, and the smooth scroll to a block when a currency's plus button or a
// lack of gems opens it.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector2.h"
#include "platform/time/Sequence.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
class ScrollRect;
} // namespace engine

class ShopUIManager : public engine::Behaviour {
public:
    // The first shop manager created in the level stays.
    static inline engine::Ref<ShopUIManager> instance;
    // Raised each time the shop closes.
    static inline engine::Event<> OnCloseShopUI;

    // ---- level data ----
    engine::Ref<engine::GameObject> shopUIHolder; // the window root
    engine::Ref<engine::Animator> shopUIAnim;
    engine::Ref<engine::ScrollRect> shopScrollRect; // its content is what scrolls
    engine::Ref<engine::GameObject> shopBtn;        // the main screen's shop button
    std::vector<engine::Ref<engine::GameObject>> resourcesPlusBtns;
    engine::Ref<engine::GameObject> noAdsPack;
    engine::Ref<engine::GameObject> speedPack;
    engine::Ref<engine::GameObject> helpersCapacityPack;
    engine::Ref<engine::GameObject> helpersSpeedPack;
    engine::Ref<engine::GameObject> premiumPack;
    engine::Ref<engine::GameObject> starterPack;
    // Scroll targets inside the scroll content.
    engine::Ref<engine::RectTransform> gemsOffers;
    engine::Ref<engine::RectTransform> cashBlock;
    engine::Ref<engine::RectTransform> couponsBlock;

    engine::EventSlot OnShopOpen;          // every opening from the shop button but the first
    engine::EventSlot OnVeryFirstShopOpen; // the first opening ever

    static constexpr const char* EnabledShopButtonKey = "EnabledShopButton";
    static constexpr const char* FirstShopOpenedKey = "first_shop_opened";
    static constexpr float kScrollSpeed = 1.5f;     // progress per second of real time
    static constexpr float kLayoutWait = 0.1f;      // real seconds before a scroll measures
    static constexpr float kLandingDistance = 1.0f; // pixels: closer than this ends the scroll

    // ---- state ----
    bool isShopActive = false; // the shop button shows (the shop has been unlocked)
    bool lerp = false;         // a scroll is running
    float t = 0.0f;            // the running scroll's progress
    engine::Vector2 targetItemPos;

    void Awake() override;
    // The stored unlock decides whether the shop button and the plus buttons show.
    void Start() override;
    // A scroll cut short by the window's screen going off must not block the next one.
    void OnDisable() override;

    // Unlocks the shop: writes EnabledShopButtonKey = 1 and flushes the store; nothing else.
    void _EnableShop();
    // isShopActive := whether EnabledShopButtonKey exists; then ShopStatus(isShopActive).
    void CheckToOpenShop();
    // Shows (active) or hides the shop button and every plus button; unset entries are skipped.
    void ShopStatus(bool isActive);

    // The shop button: starter pack checked, click feedback, the window shown with "Pop", the
    // unlock stored (not flushed) when the shop button shows, the buttons shown, OnShopOpen (or,
    // the first time ever, OnVeryFirstShopOpen with FirstShopOpenedKey written, not flushed), then
    // "popupAction" (shop, requiredClick, mainUI, open) and "shopEntered" (MainShop_ButtonClick).
    void _ShowShopUI();
    // The close button: click feedback, the window hidden, OnCloseShopUI, then "popupAction"
    // (shop, requiredClick, shopUI, close).
    void _CloseShopUI();
    // The pack preview's close button: click feedback only (level data hides the preview).
    void _CloseIAPPreview();

    // Closing after a purchase: click feedback, the window hidden, OnCloseShopUI, then the
    // "popupAction" event (shop, auto, automatic, close).
    void CloseShopUI();
    // Hides the window and shows it again at once, so its content runs its enable handlers anew.
    void RefreshShopUI();

    // A price the player cannot pay in gems: click feedback, the window and the buttons shown,
    // the unlock stored (not flushed) when the shop button shows, "Pop", the scroll to the gem
    // packs, then the "popupAction" event (shop, auto, automatic, open).
    void _OnNotEnoughGems();
    // Click feedback; a closed window is opened (starter pack checked, "Pop"); then the scroll to
    // `target` (none: the window opens without scrolling).
    void _ScrollToTarget(engine::RectTransform* target);
    // The block that sells `type`: gems, coupons, the festival's film-ticket block (none yet: the
    // window opens where it was), the cash block for every cash currency, any other type and a
    // currency the registry has no record of.
    void _ScrollToTarget(CurrencyType type);
    // The "shopEntered" event of the block's plus button, then _ScrollToTarget of the block.
    void _ScrollToGems();
    void _ScrollToCoupons();
    void _ScrollToCash();
    // Starts the scroll when none is running and a target is given; otherwise nothing (a request
    // during a running scroll is dropped). Runs on real time, so also while the game is paused.
    void _ScrollShop(engine::RectTransform* target);

    // The starter pack is offered in the first cinema between tasks 10 and 29, outside event
    // levels, until it is bought ("StartPack_purchased" = 1).
    static bool IsStarterPackAvailable();
    // Shows starterPack exactly when IsStarterPackAvailable.
    void CheckStarterPack();

private:
    void CloseShop();
    void ClickFeedback() const;
    // Shows the window with "Pop" (after the starter pack check when `checkStarterPack`).
    void OpenWindow(bool checkStarterPack);
    // Stores the unlock (not flushed) when the shop button shows.
    void MarkUnlockedIfButtonShows();
    // The scrolled content as tall as its lowest shown top-anchored block, never below its
    // height in the level data: blocks shown only during an event sit past the usual end.
    void FitContent();
    float designedContentHeight_ = -1.0f; // the content's height in the level data, once read
    engine::Sequence ScrollSequence(engine::Ref<engine::RectTransform> target);
};
