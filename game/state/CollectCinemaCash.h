#pragma once
// The chosen-cinema panel's collection block: the cash a cinema has piled up since it was last
// played (capped at maxCollectionPeriod hours of profit), collected through an advert, gems or
// coupons and credited in that cinema's cash. For the cinema the player stands in it is the cash
// lying on its stacks.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class CinemaPassiveIncome;
class FlyingUIProjectiles;
class GemsButton;
class TicketsBtn;

class CollectCinemaCash : public engine::Behaviour {
public:
    static constexpr const char* SAVE_PREF_LASTTIMEPLAY = "LastTimePlay_";
    static constexpr const char* SAVE_PREF_LASTCASHCOUNT = "LastCashCount_";
    static constexpr const char* RV_collectCinemaCash = "RV_collectCinemaCash";
    static constexpr float kRefreshSeconds = 1.0f; // game time between refreshes

    // ---- level data ----
    float maxCollectionPeriod = 1.5f;                     // hours that count
    engine::Ref<CinemaPassiveIncome> cinemaPassiveIncome; // the same object's when unset
    std::vector<std::string> cashSprites;                 // cash icon per cinema id
    engine::Ref<FlyingUIProjectiles> myFlyingUIProjectiles;
    engine::Ref<engine::Image> cashImage;
    engine::Ref<engine::Text> cashValueText;
    engine::Ref<engine::Text> cashValueMaxText;
    engine::Ref<GemsButton> myGemsButton;
    engine::Ref<TicketsBtn> myCouponsButton;
    engine::EventSlot OnNotEnoughCash;

    // ---- state ----
    int32_t levelIndexCur = 0;
    int32_t cashValue = 0;

    void Awake() override;

    // Works on cinema `id` from now on: its income block, its icon, and the refresh restarted.
    void SetupCashData(int id);
    // The refresh sequence: every second of game time, the refresh of cinema `id`.
    engine::Sequence UpdateDataUI(int id);
    // The running cinema: the stacks' cash, capped.
    void GetAllCashInCurrentCinema(int id);
    // Another cinema: hours away x profit x task number + the cash left, capped by the performed
    // tasks; returns the collectable amount.
    int32_t GetAllCashInCinema(int id);
    // Hours since the stored last play time of levelIndexCur: 0 when absent, empty, unreadable or
    // in the future; at most maxCollectionPeriod.
    float HoursAway() const;

    void _AdGetCash();
    void _GemsGetCash();
    void _CouponsGetCash();
    // The advert's success.
    void _GetCashInCinema();
    // Every cash stack of the level gets amount / count.
    void AddToStacks(int amount);

    // "LastTimePlay_" + the cinema's key name := now. Every save of a cinema calls it.
    static void WriteLastTimePlay(int id);

private:
    void GetCashInCinema(CurrencyType spend);
    void Clear(int id);
    void Refuse();
    void SendAnalytics_CollectCash(CurrencyType spend, CurrencyType collected, int amount) const;
    void ShowValues(int32_t cap);
    CinemaPassiveIncome* Income();

    engine::SequenceId refresh_;
};
