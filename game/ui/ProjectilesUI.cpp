/*
 * Sends pooled icons or one pooled text label flying from a UI element to a landing point. The
 * Show overloads work out the landing point and picture; two of them go through Fly, which
 * staggers the icons, while the hidden object one starts a single icon directly. Launch takes an
 * element from its pool at the moment of departure, and the Return methods put it back. Currency
 * counters add and remove themselves in a shared list that FindTarget searches.
 */
#include "game/ui/ProjectilesUI.h"

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/services/Random.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void ProjectilesUI::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::LastWins);
    // Both pools are configured here, before any flight takes an element from them.
    projectilePool.Configure(initialPoolSize);
    textPool.Configure(initialTextPoolSize);
}

engine::Vector2 ProjectilesUI::ScreenPointOf(engine::RectTransform& rect) {
    // Synced before the read so that the point reflects the current layout; the depth is then
    // dropped.
    rect.SyncPosition();
    const engine::Vector3 p = rect.position();
    return {p.x, p.y};
}

// Shifts each axis independently by up to kStartSpread either way, so icons leaving the same
// element do not lie exactly on top of each other.
engine::Vector2 ProjectilesUI::Spread(const engine::Vector2& point) {
    const float dx = engine::Random::Range(-kStartSpread, kStartSpread);
    const float dy = engine::Random::Range(-kStartSpread, kStartSpread);
    return point + engine::Vector2(dx, dy);
}

engine::RectTransform* ProjectilesUI::FindTarget(CurrencyType currencyType) const {
    // The level's cash counter may be registered under either name; callers use both.
    const CurrencyType levelCash = EconomicManager::GetCashType();
    // Both sides of the comparison are resolved. If the level's cash is green, a request for
    // universalCash finds a counter registered as greenCash, and the reverse works too.
    const auto resolved = [levelCash](CurrencyType type) {
        return type == CurrencyType::universalCash ? levelCash : type;
    };
    const CurrencyType wanted = resolved(currencyType);
    for (const CurrencyUITransform& entry : currencyUITransforms) {
        // The first match ends the search, even if its transform is gone and the result is null.
        // With two counters for one currency, the earlier registration is used.
        if (resolved(entry.currencyType) == wanted) return entry.rectTransform.get();
    }
    return nullptr;
}

void ProjectilesUI::Show(CurrencyType currencyType, engine::RectTransform* startPos, int projectilesAmount,
                         engine::RectTransform* targetPosManual, bool withText, int currencyAmount,
                         bool isNegative, float leftOffset, bool isComplexFlight, const std::string& icon) {
    // An icon given by the caller wins over the one in the currency record. If there is no
    // registry or no record, the picture stays empty and the flight still goes ahead.
    std::string picture = icon;
    if (picture.empty()) {
        if (const CurrencyDataManager* registry = CurrencyDataManager::instance.get()) {
            if (const CurrencyData* record = registry->GetDataByType(currencyType))
                picture = record->ProjectileIcon();
        }
    }
    // A landing point destroyed with its screen counts as none.
    engine::RectTransform* target = targetPosManual ? targetPosManual : FindTarget(currencyType);
    if (!target) return;
    Fly(startPos, projectilesAmount, ScreenPointOf(*target), withText, currencyAmount, isNegative, leftOffset,
        isComplexFlight, picture);
}

void ProjectilesUI::Show(engine::RectTransform* startPos, int projectilesAmount, bool withText,
                         int currencyAmount, bool isNegative, float leftOffset, bool isComplexFlight) {
    if (!startPos) return;
    // With no landing point given, the flight ends 10 units right of and above its start, so an
    // element at (100, 50) sends its icons to (110, 60).
    const engine::Vector2 target = ScreenPointOf(*startPos) + engine::Vector2(10.0f, 10.0f);
    Fly(startPos, projectilesAmount, target, withText, currencyAmount, isNegative, leftOffset,
        isComplexFlight, "");
}

void ProjectilesUI::Show(engine::RectTransform* startPos, const std::string& icon) {
    engine::RectTransform* target = _hiddenObjectBtnRectTransform.get();
    if (!startPos || !target) return;
    const engine::Vector2 to = ScreenPointOf(*target);
    // Skips Fly, so there is no random spread, no delay and no count. An empty result from the
    // pool means no icon is shown.
    if (MoveUIObject* element = projectilePool.Take(projectile.get(), Parent()))
        element->Init(ScreenPointOf(*startPos), to, icon);
}

void ProjectilesUI::Fly(engine::RectTransform* startPos, int projectilesAmount, const engine::Vector2& target,
                        bool withText, int currencyAmount, bool isNegative, float leftOffset,
                        bool isComplexFlight, const std::string& icon) {
    // The amount must be positive even for a text flight, which otherwise ignores it.
    if (!startPos || projectilesAmount <= 0) return;
    Flight flight;
    flight.start = startPos;
    // The landing point is fixed now for the whole batch, while the start is kept as a reference
    // and read again when each icon leaves.
    flight.target = target;
    flight.icon = icon;
    flight.withText = withText;
    flight.amount = currencyAmount;
    flight.isNegative = isNegative;
    flight.leftOffset = leftOffset;
    flight.complex = isComplexFlight;
    if (withText) {
        // One label, however many icons were asked for.
        Launch(flight);
        return;
    }
    // Icons beyond projectilesMaxAmount are dropped. This limits the pictures only; the currency
    // amount is not touched.
    const int count = std::min(projectilesAmount, static_cast<int>(projectilesMaxAmount));
    for (int k = 0; k < count; ++k) {
        if (k == 0) {
            Launch(flight);
        } else {
            // The waits all begin now, so each delay grows with the index: with three icons they
            // leave at 0, 1 and 2 times kIconInterval. The first one leaves without a coroutine.
            StartCoroutine(DelayedLaunch(static_cast<float>(k) * kIconInterval, flight));
        }
    }
}

// The flight is taken by value because the coroutine resumes after Fly has returned and its local
// is gone.
engine::Sequence ProjectilesUI::DelayedLaunch(float delay, Flight flight) {
    co_await engine::Seconds(delay);
    Launch(flight);
}

void ProjectilesUI::Launch(const Flight& flight) {
    engine::RectTransform* start = flight.start.get();
    if (!start) return; // its screen went while the icon waited
    const engine::Vector2 from = Spread(ScreenPointOf(*start));
    if (flight.withText) {
        // The pool may give nothing, in which case the label is skipped without affecting the
        // caller.
        if (UI::MoveUIText* label = textPool.Take(textProjectile.get(), Parent())) {
            label->Init(from, flight.amount, flight.icon, flight.isNegative, flight.leftOffset,
                        flight.complex, flight.target);
        }
        return;
    }
    if (MoveUIObject* icon = projectilePool.Take(projectile.get(), Parent()))
        icon->Init(from, flight.target, flight.icon);
}

void ProjectilesUI::AddCurrencyUI(const CurrencyUITransform& target) {
    currencyUITransforms.push_back(target);
}

void ProjectilesUI::RemoveCurrencyUI(const CurrencyUITransform& target) {
    // Removes one equal entry and keeps the order of the rest, which FindTarget depends on. A
    // target added twice needs two removals, and an unknown one is ignored.
    auto it = std::find(currencyUITransforms.begin(), currencyUITransforms.end(), target);
    if (it != currencyUITransforms.end()) currencyUITransforms.erase(it);
}

// A finished icon must come back through here to be reused by a later Take; labels have their own
// pool and their own method.
void ProjectilesUI::ReturnObject(MoveUIObject& icon) {
    projectilePool.Give(icon);
}

void ProjectilesUI::ReturnTextObject(UI::MoveUIText& label) {
    textPool.Give(label);
}

engine::Transform* ProjectilesUI::Parent() const {
    // Elements are placed under the canvas when one is set, otherwise under this object's own
    // transform, so the result is never null.
    if (engine::RectTransform* holder = canvas.get()) return holder;
    return &transform();
}
