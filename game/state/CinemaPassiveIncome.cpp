/*
 * Shows and sells the income levels of the chosen cinema. SetupUI selects a cinema, works out its
 * next level and either fills in that level's cap and gem price or shows the maximum block.
 * _UpgradeCinema relies on the cinema index and price SetupUI left behind, takes the gems, stores
 * the new level and calls SetupUI again. The level itself lives only in PlayerPrefs, so every
 * query reads it afresh.
 */
#include "game/state/CinemaPassiveIncome.h"

#include "game/state/AnalyticController.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GemsButton.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
} // namespace

void CinemaPassiveIncome::Awake() {
    collectCinemaCash = GetComponent<CollectCinemaCash>();
}

int32_t CinemaPassiveIncome::StoredLevel(int id) {
    return engine::PlayerPrefs::GetInt(SAVE_PREF_CINEMAINCOME + std::to_string(id), 0);
}

// Gives null for an id outside the list, and callers must test for it.
const Cinemas* CinemaPassiveIncome::CinemaAt(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= cinemaIncome.size()) return nullptr;
    return &cinemaIncome[static_cast<size_t>(id)];
}

int32_t CinemaPassiveIncome::GetNextLevelId(int32_t level) const {
    const Cinemas* cinema = CinemaAt(cinemaIndexCur);
    const int32_t top = cinema ? static_cast<int32_t>(cinema->levelIncome.size()) - 1 : 0;
    // With five levels the top is 4, so level 3 leads to 4 and level 4 stays at 4. An empty list
    // makes the top -1, which the outer max lifts to 0. The cinema is the one in cinemaIndexCur,
    // not a parameter.
    return std::max(0, std::min(level + 1, top));
}

int32_t CinemaPassiveIncome::GetProfitPerHour(int id) const {
    const Cinemas* cinema = CinemaAt(id);
    if (!cinema) {
        engine::Debug::LogWarning("CinemaPassiveIncome: no income list for cinema " + std::to_string(id) +
                                  "; it makes no profit");
        return 0;
    }
    const int32_t level = StoredLevel(id);
    if (level < 0 || static_cast<size_t>(level) >= cinema->levelIncome.size()) {
        engine::Debug::LogWarning("CinemaPassiveIncome: income level " + std::to_string(level) +
                                  " of cinema " + std::to_string(id) +
                                  " is not in its list; it makes no profit");
        return 0;
    }
    return cinema->levelIncome[static_cast<size_t>(level)].income;
}

int32_t CinemaPassiveIncome::TotalTaskCount(int id) const {
    const Cinemas* cinema = CinemaAt(id);
    return cinema ? cinema->totalTaskCount : 0;
}

void CinemaPassiveIncome::SetupUI(int id) {
    // Set before GetNextLevelId, which reads this field to find the cinema's list.
    cinemaIndexCur = id;
    const int32_t current = StoredLevel(id);
    const int32_t next = GetNextLevelId(current);
    const Cinemas* cinema = CinemaAt(id);
    // The last test covers an empty list with a stored level above 0: level 2 gives next 0, which
    // differs from 2 yet has no entry. Past this line, a false `top` guarantees that cinema is not
    // null and that next is a valid index.
    const bool top = next == current || !cinema || static_cast<size_t>(next) >= cinema->levelIncome.size();
    SetShown(valueHolders, !top);
    SetShown(nextValueBlock, !top);
    SetShown(maxValueHolder, top);
    if (!top) {
        const LevelIncome& level = cinema->levelIncome[static_cast<size_t>(next)];
        const float period = collectCinemaCash ? collectCinemaCash->maxCollectionPeriod : 1.5f;
        // The cap is period times tasks times hourly income. With a period of 1.5, 20 tasks and an
        // income of 7 it is 210; with 3 tasks and an income of 5 it is 22.5, which the default
        // rounding mode turns into 22, the even neighbour.
        const int32_t value = static_cast<int32_t>(
            std::nearbyint(period * static_cast<float>(cinema->totalTaskCount * level.income)));
        if (engine::Text* text = nextValueText.get()) text->SetText(Formatting::FormatPrice(value));
        if (engine::Text* text = nextMaxValueText.get()) text->SetText(Formatting::FormatPrice(value));
        // Kept because _UpgradeCinema charges this amount; the button only receives a copy through
        // Init.
        gemsPrice = level.price;
        if (GemsButton* button = gemsButton.get()) button->Init(gemsPrice);
    }
    if (GemsButton* button = gemsButton.get()) button->UpdateUI();
    if (engine::Image* icon = nextValueIcon.get()) {
        if (collectCinemaCash && id >= 0 && static_cast<size_t>(id) < collectCinemaCash->cashSprites.size())
            icon->sprite = collectCinemaCash->cashSprites[static_cast<size_t>(id)];
    }
}

void CinemaPassiveIncome::_UpgradeCinema() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    const int32_t current = StoredLevel(cinemaIndexCur);
    const int32_t next = GetNextLevelId(current);
    // At the top level there is nothing to buy, and gems that were not taken buy nothing.
    if (next == current) {
        engine::Debug::LogWarning("CinemaPassiveIncome: cinema " + std::to_string(cinemaIndexCur) +
                                  " is at its top income level");
        return;
    }
    if (!EconomicManager::TryTakeGems(gemsPrice)) return;
    // Written only after the gems were taken, so a refused payment leaves the stored level as it
    // was.
    engine::PlayerPrefs::SetInt(SAVE_PREF_CINEMAINCOME + std::to_string(cinemaIndexCur), next);
    if (engine::Animator* animator = nextValueBockAnim.get()) animator->Play("Upgrade");
    AnalyticController::SpentTransaction(CurrencyType::gems, gemsPrice, TransactionCategories::map,
                                         TransactionSources::PassiveIncome, SourceType::Optional,
                                         TransactionSources::UI, -1);
    // Must follow the analytics call: it replaces gemsPrice with the price of the level after this
    // one, while the report needs the price just paid.
    SetupUI(cinemaIndexCur);
}
