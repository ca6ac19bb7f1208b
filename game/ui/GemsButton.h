#pragma once
// The gems price button of an offer. Outside event levels a press takes needGems gems; inside an
// event level, where film tickets are the hard currency, it takes twice as many film tickets
// (the label still shows the gem count). Then OnSuccess. A short player is sent to the shop's
// gem packs once the shop is unlocked. A button on the map only tests: its caller pays.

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

class GemsButton : public engine::Behaviour {
public:
    // Film tickets per gem inside an event level.
    static constexpr int32_t kFilmTicketsPerGem = 2;

    // ---- level data ----
    int32_t needGems = 1;
    engine::Ref<engine::Text> needText;
    bool onMap = false;
    engine::Ref<engine::GameObject> inactiveBtn;
    engine::Color redColor;
    engine::Color originColor;
    engine::EventSlot OnSuccess;

    GemsButton();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // needGems := amount, then the refresh.
    void Init(int amount);
    // The label shows needGems, coloured by gems >= needGems; inactiveBtn is hidden.
    void UpdateUI();
    // The press; see the class comment. Short with the shop still locked: nothing at all.
    void _OnClick();

    // Whether the player can pay now (gems outside event levels, doubled film tickets inside).
    bool CanPay() const;

private:
    engine::Ref<ShopUIManager> shopUIManager_;
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    engine::ListenerId shopClosedListener_ = 0;
};
