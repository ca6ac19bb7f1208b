/*
 * Turns a reward asset into its effect in the level. Awake publishes the object, Start finds the
 * targets that skins and boosters act on, and GiveReward tests the reward's concrete class by cast
 * and passes it to the matching target or to the economy. Grants belong after Start: until then
 * the three references are empty and a skin or booster grant ends in an error line. Currency uses
 * none of them, so it is credited even when a lookup failed.
 */
#include "game/state/RewardManager.h"

#include "game/player/Booster.h"
#include "game/player/CelebrityCapBooster.h"
#include "game/player/CharacterReferences.h"
#include "game/player/MonoWheel.h"
#include "game/state/AnalyticController.h"
#include "game/state/BaseReward.h"
#include "game/state/CurrencyData.h"
#include "game/state/EconomicManager.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/Instance.h"

namespace {

// An empty Ref stands for a failed search; the test keeps a null pointer from being dereferenced.
template <class T> engine::Ref<T> Found(T* found) {
    return found ? engine::Ref<T>(*found) : engine::Ref<T>();
}

} // namespace

void RewardManager::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::LastWins);
}

void RewardManager::Start() {
    // Taken once, so an instance set after this point is not picked up.
    _characterReferences = CharacterReferences::instance;
    _monoWheel = Found(engine::FindObjectOfType<MonoWheel>(true));
    _capBooster = Found(engine::FindObjectOfType<CelebrityCapBooster>(true));
    if (!_characterReferences || !_monoWheel || !_capBooster)
        engine::Debug::LogError("characterReferences or monowheel or capboosteer is null");
}

void RewardManager::GiveReward(BaseReward* reward, TransactionCategories transactionCategories,
                               TransactionSources transactionSources, engine::RectTransform* startRect) {
    if (!reward) return;
    if (auto* skin = dynamic_cast<SkinReward*>(reward)) {
        CharacterReferences* avatar = _characterReferences.get();
        if (!avatar || !skin->Reward()) {
            engine::Debug::LogError("RewardManager: skin reward '" + reward->name() + "' has " +
                                    (avatar ? "no skin" : "no player references in the level") +
                                    "; not granted");
            return;
        }
        avatar->OpenSkin(skin->Reward());
        return;
    }
    if (auto* currency = dynamic_cast<CurrencyReward*>(reward)) {
        const CurrencyData* data = currency->Reward();
        if (!data) {
            engine::Debug::LogError("RewardManager: currency reward '" + reward->name() +
                                    "' has no currency");
            return;
        }
        // Read once, so the icons, the credit and the income report name the same currency.
        const CurrencyType type = data->type;
        // The icons are display alone: without a start point or a ProjectilesUI the amount is
        // still credited below.
        if (startRect) {
            if (ProjectilesUI* flights = ProjectilesUI::Instance.get()) flights->Show(type, startRect, 3);
        }
        EconomicManager::AddCurrency(type, currency->GetAmount(), false);
        AnalyticController::IncomeTransaction(type, currency->GetAmount(), transactionCategories,
                                              transactionSources, SourceType::Optional, 1, 0,
                                              CurrencyType::greenCash);
        return;
    }
    if (auto* booster = dynamic_cast<BoosterReward*>(reward)) {
        const Booster* data = booster->Reward();
        // An empty booster asset ends the grant without a log line.
        if (!data) return;
        // A booster type other than the two tested here matches neither branch and has no effect.
        if (data->boosterType == BoosterType::CapBooster) {
            if (CelebrityCapBooster* cap = _capBooster.get())
                cap->_ActivateBooster();
            else
                engine::Debug::LogError(
                    "RewardManager: no celebrity capacity booster in the level; reward '" + reward->name() +
                    "' not granted");
        } else if (data->boosterType == BoosterType::MonoWheel) {
            if (MonoWheel* wheel = _monoWheel.get())
                wheel->_ActivateBooster();
            else
                engine::Debug::LogError("RewardManager: no one-wheel ride in the level; reward '" +
                                        reward->name() + "' not granted");
        }
    }
}
