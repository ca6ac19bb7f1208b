#pragma once
// The level's flying rewards on the screen: currency icons that fly from where a reward happens to
// the counter of that currency, and "+n" / "-n" labels. Icons and labels come from two pools made
// from level-data templates, so frequent rewards create no screen objects once the pools are warm.
// Display only: nothing here credits or debits.
//
// Flights run on game time (the icons' delays are timed sequences of this component), so they
// freeze while the game is paused.

#include "game/state/CurrencyType.h"
#include "game/state/MoveUIObject.h"
#include "game/ui/CurrencyUITransform.h"
#include "game/ui/MoveUIText.h"
#include "game/ui/ScreenElementPool.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

class ProjectilesUI : public engine::Behaviour {
public:
    // Every new one takes the place.
    static inline engine::Ref<ProjectilesUI> Instance;

    static constexpr float kIconInterval = 1.0f / 12.0f; // seconds between the icons of one call
    static constexpr float kStartSpread = 60.0f;         // pixels of random start offset per axis

    // ---- level data ----
    engine::Ref<MoveUIObject> projectile; // icon template
    int32_t initialPoolSize = 10;
    engine::Ref<UI::MoveUIText> textProjectile; // label template
    int32_t initialTextPoolSize = 10;
    std::vector<CurrencyUITransform> currencyUITransforms; // landing points, first match wins
    engine::Ref<engine::RectTransform> _hiddenObjectBtnRectTransform;
    engine::Ref<engine::RectTransform> canvas; // parent of every pooled element (this object when unset)
    int32_t projectilesMaxAmount = 3;

    // ---- state ----
    ScreenElementPool<MoveUIObject> projectilePool;
    ScreenElementPool<UI::MoveUIText> textPool;

    // Flies min(projectilesAmount, projectilesMaxAmount) icons of `currencyType` from `startPos`
    // to `targetPosManual` (when given and alive) or the first landing point of that currency;
    // icon k after k/12 s of game time, each from the start displaced at random by up to 60
    // pixels per axis. With `withText` one label "+currencyAmount" ("-" when isNegative) flies
    // instead, at once. Nothing flies without a start, without a target, or for an amount of 0
    // or less. `icon` (when not empty) replaces the currency's picture.
    void Show(CurrencyType currencyType, engine::RectTransform* startPos, int projectilesAmount,
              engine::RectTransform* targetPosManual = nullptr, bool withText = false, int currencyAmount = 0,
              bool isNegative = false, float leftOffset = 0.0f, bool isComplexFlight = false,
              const std::string& icon = "");
    // A flight without a currency: towards the start's own point moved by (+10, +10) pixels, with
    // the templates' pictures.
    void Show(engine::RectTransform* startPos, int projectilesAmount, bool withText, int currencyAmount,
              bool isNegative, float leftOffset, bool isComplexFlight);
    // One icon with `icon` from `startPos` to the hidden-objects button, at once.
    void Show(engine::RectTransform* startPos, const std::string& icon);

    // Appends a landing point; removal takes out the first equal entry.
    void AddCurrencyUI(const CurrencyUITransform& target);
    void RemoveCurrencyUI(const CurrencyUITransform& target);
    // The landing point of a currency: the first registered entry of that type (universalCash and
    // the level's cash currency count as one); null when none.
    engine::RectTransform* FindTarget(CurrencyType currencyType) const;

    // Elements give themselves back when they land. An element this pool did not make, or one
    // beyond the idle limit, is destroyed; one already idle is refused.
    void ReturnObject(MoveUIObject& icon);
    void ReturnTextObject(UI::MoveUIText& label);

    // The point a flight starts from or lands on: the rectangle's pivot in screen pixels.
    static engine::Vector2 ScreenPointOf(engine::RectTransform& rect);
    // `point` displaced by independent uniform offsets in [-60, 60] on each axis.
    static engine::Vector2 Spread(const engine::Vector2& point);

    void Awake() override;

private:
    struct Flight {
        engine::Ref<engine::RectTransform> start;
        engine::Vector2 target;
        std::string icon;
        bool withText = false;
        int amount = 0;
        bool isNegative = false;
        float leftOffset = 0.0f;
        bool complex = false;
    };
    void Fly(engine::RectTransform* startPos, int projectilesAmount, const engine::Vector2& target,
             bool withText, int currencyAmount, bool isNegative, float leftOffset, bool isComplexFlight,
             const std::string& icon);
    engine::Sequence DelayedLaunch(float delay, Flight flight);
    void Launch(const Flight& flight);
    engine::Transform* Parent() const;
};
