#pragma once
// The price button of a gems or film-ticket offer. A press charges the price in its currency and
// raises OnSuccess; a player who is short is sent to the shop (once the shop is unlocked). A
// button on the map only tests the balance: its caller takes the payment itself. While enabled
// the button refreshes each time the shop window closes.
//
// The price buttons reach the shop through the static helpers at the bottom, so that the shop's
// unlocked state and its openings are read in one place.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Color.h"

#include <cstdint>

namespace engine {
class Text;
}
class GUIManager;
class ShopUIManager;
class SoundManager;

enum class CurrencyButtonType : int32_t {
    Gems = 0,
    FilmTickets = 1,
    Other = 2, // takes nothing; IsEnoughCurrency keeps its configured value
};

// Register before the price buttons (their fields use it). Idempotent.
void RegisterCurrencyButtonType();

class HardCurrencyButton : public engine::Behaviour {
public:
    // The price label's colours: affordable and short.
    static constexpr engine::Color kOriginColor = engine::ToColor(engine::Color32(34, 151, 213, 255));
    static constexpr engine::Color kRedColor = engine::ToColor(engine::Color32(244, 76, 42, 255));

    // ---- level data ----
    CurrencyButtonType currencyButtonType = CurrencyButtonType::Gems;
    int32_t needAmount = 3;
    int32_t exchangeRateMultiplier = 1; // film tickets per gem on a film-ticket button
    engine::Ref<engine::Text> needText;
    bool onMap = false; // the caller takes the payment: test, OnSuccess and refresh only
    engine::Ref<engine::GameObject> inactiveBtn; // hidden on every refresh
    engine::Color redColor = kRedColor;
    engine::Color originColor = kOriginColor;
    engine::EventSlot OnSuccess;

    // ---- state ----
    bool IsEnoughCurrency = false; // the last test

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // needAmount := amount, then the refresh.
    void Init(int amount);
    // The price: needAmount x exchangeRateMultiplier (saturated at the int32 range).
    int32_t Price() const;
    // Gems / FilmTickets: IsEnoughCurrency := balance >= the price. Other: unchanged.
    void CheckIfEnough();
    // The label shows the price in the colour of the test; inactiveBtn is hidden.
    void UpdateUI();
    // The press. Affordable: (unless onMap) click, haptic and the debit, then OnSuccess. Short:
    // nothing more while the shop is locked; else (unless onMap) click, haptic and the shop at the
    // currency's section. Then the refresh (not after the locked-shop case).
    void _OnClick();

    // ---- the shop, as the price buttons use it ----
    // True when the level has a shop and it is unlocked (isShopActive, or its stored unlock key).
    static bool IsShopActive();
    // Opens the shop at its gem packs (the player lacks gems).
    static void OpenShopNotEnoughGems();
    // Opens the shop at the section that sells `type` (ShopUIManager::_ScrollToTarget), gems too.
    static void OpenShopAt(CurrencyType type);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Ref<ShopUIManager> shopUIManager_;
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    engine::ListenerId shopClosedListener_ = 0;
};
