#pragma once
// The chosen-cinema panel's income block: each cinema has an income level bought with gems; the
// level fixes the cinema's profit per hour (per task), from which the cash it piles up while the
// player is elsewhere is counted (CollectCinemaCash, on the same object).

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine
class CollectCinemaCash;
class GemsButton;

// One income level: profit per hour and per task, and its gem price.
struct LevelIncome {
    int32_t income = 0;
    int32_t price = 0;
};

// One cinema's income levels (level 0 first) and the task count that scales its cap while the
// player stands in it.
struct Cinemas {
    std::vector<LevelIncome> levelIncome;
    int32_t totalTaskCount = 0;
};

class CinemaPassiveIncome : public engine::Behaviour {
public:
    static constexpr const char* SAVE_PREF_CINEMAINCOME = "CinemaIncome_";

    // ---- level data ----
    engine::Ref<engine::GameObject> nextValueBlock;
    engine::Ref<engine::Image> nextValueIcon;
    engine::Ref<engine::Text> nextValueText;
    engine::Ref<engine::Text> nextMaxValueText;
    engine::Ref<GemsButton> gemsButton; // onMap: it tests the balance, this block pays
    engine::Ref<engine::Animator> nextValueBockAnim;
    engine::Ref<engine::GameObject> maxValueHolder;
    engine::Ref<engine::GameObject> valueHolders;
    std::vector<Cinemas> cinemaIncome; // indexed by cinema id (entry 0 is no cinema)

    // ---- state ----
    CollectCinemaCash* collectCinemaCash = nullptr; // the same object's, when created
    int32_t cinemaIndexCur = 0;
    int32_t gemsPrice = 0;

    void Awake() override;

    // The stored income level of cinema `id` (0 when absent).
    static int32_t StoredLevel(int id);
    // min(level + 1, the cinema's top level), at least 0: the top level is its own next.
    int32_t GetNextLevelId(int32_t level) const;
    // The income of the stored level; 0 (logged) when the id or the stored level is outside the
    // lists, which is bad level data or a bad stored value.
    int32_t GetProfitPerHour(int id) const;
    // The cinema's totalTaskCount; 0 when the id is outside the list.
    int32_t TotalTaskCount(int id) const;
    // Shows the block for cinema `id`: the next level's cap and price, or the maximum block.
    void SetupUI(int id);
    // The gems button's success: buys the next level when one exists and the gems are taken.
    void _UpgradeCinema();

private:
    const Cinemas* CinemaAt(int id) const;
};
