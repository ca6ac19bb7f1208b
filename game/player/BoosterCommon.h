#pragma once
// What every booster does the same way: the pause its panel holds, the feedback of its buttons,
// the effect placed on the player, the daily-quest count, and the rewarded-advert request whose
// result goes to one booster only.

#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "game/state/SoundManager.h"
#include "game/ui/RewardedAdvType.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class PlayerStats;
class RewardedAdvTrigger;

// A panel pauses only a running game and resumes only the pause it took itself, so closing it (or
// a grant, or the end of a ride) never releases a pause that an advert or another panel holds.
class BoosterPanelPause {
public:
    // Pauses when the game runs; remembers that this panel did.
    void Take();
    // Resumes when this panel holds the pause; otherwise nothing.
    void Release();
    bool Holds() const { return held_; }

private:
    bool held_ = false;
};

namespace BoosterCommon {

// One medium haptic pulse (when the level has a GUI hub).
void Haptic();
// A random clip of `clips` on the first (or second) effects source; nothing without a manager.
void Sfx(SoundManager::Clips SoundManager::*clips, bool secondSource);
// The level's player stats: `stats` when set, else the player controller's (or its object's).
PlayerStats* Stats(const engine::Ref<PlayerStats>& stats);
// A copy of `fx` at the player's position, unrotated, as the player's child.
void PlaceOnPlayer(const engine::Ref<engine::GameObject>& fx);
// Counts one used booster for the daily quests (when a tracker exists).
void CountUsedBooster();
// The countdown text of `remaining` seconds: its whole minutes ("{0:D1}"), the minute unit (text
// 340), a space, its whole seconds in two digits and the second unit (text 341). `remaining` of 0
// or less, or an effect without length, reads "0", 340, " 00", 341.
std::string RemainingLabel(float remaining);
// The panel closed: pulse, click on the second effects source, `panel` hidden, and the pause that
// this panel took released.
void ClosePanel(const engine::Ref<engine::GameObject>& panel, BoosterPanelPause& pause);
// The player closed the panel by its own button.
void ReportPanelClosed(OfferType offer);
// A payment chosen in the panel: the choice, then the automatic offer reported closed.
void ReportPayment(OfferType offer, PopupActionType action);
// The advert button's reports: a ticket payment, or an advert payment with its click and offer
// (`popupName`, `rvType`).
void ReportAdvertChoice(OfferType offer, bool useTicket, const std::string& popupName,
                        const std::string& rvType);
// What a booster's panel took: `amount` of `currency`, from the UI, for the booster `source`.
void ReportSpent(TransactionSources source, CurrencyType currency, int amount);
// A rewarded advert for one booster. With `trigger` the outcome reaches that trigger alone (two
// boosters asking for one type each get only their own); a ticket or the developer switch
// succeed at once; no advert ready fails at once and skips `onRequested`. Without `trigger` the
// type-wide request. `onRequested` runs right after the request otherwise.
void RequestAdvert(RewardedAdvTrigger* trigger, RewardedAdvType type, const std::string& placement,
                   bool useTicket, const std::function<void()>& onRequested);

} // namespace BoosterCommon
