#include "game/state/OfflineIncomeScript.h"

#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

void OfflineIncomeScript::Start() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    if (engine::PlayerPrefs::HasKey(COLLECTION_TIME_PREF)) {
        _collectionTimeMinutes = engine::PlayerPrefs::GetInt(COLLECTION_TIME_PREF, _collectionTimeMinutes);
    }
}

void OfflineIncomeScript::IncreaseCollectionTime() {
    _collectionTimeMinutes = _collectionTimePremiumMinutes;
    engine::PlayerPrefs::SetInt(COLLECTION_TIME_PREF, _collectionTimeMinutes);
    // The income is recalculated here once offline income is in the game.
}
