/*
 * Decides when a hall's show may start and what it uses up. The ready handlers set flags and call
 * TryStartSession, so whichever condition is met last starts the show; StartSession empties the
 * receivers, starts the hall and hands out glasses. _SessionEnd switches receivers back on and
 * clears flags for the next round. Save and Load keep the screen level and whether the station is
 * on, under keys built from the object's name and the scene.
 */
#include "game/venue/Projector.h"

#include "game/player/ItemReceiver.h"
#include "game/state/SaveLoadSystem.h"
#include "game/venue/CinemaHallController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

// An empty result means leave the glasses alone, whereas None is a real value that StartSession
// passes to the hall. The VIP test comes first, so VIP at level 0 gives an empty result, while
// romantic at level 0 gives None.
std::optional<GlassesType> Projector::GlassesFor(int screenLevel, ScreenType type) {
    if (type == ScreenType::vip) return std::nullopt;
    if (screenLevel == 0) return GlassesType::None;
    if (screenLevel != 1 && screenLevel != 2) return std::nullopt;
    switch (type) {
    case ScreenType::romantic:
        return GlassesType::Romantic;
    case ScreenType::horror:
        return GlassesType::Horror;
    case ScreenType::action:
        return screenLevel == 1 ? GlassesType::Action3D : GlassesType::ActionVR;
    default:
        return std::nullopt;
    }
}

bool Projector::ActiveInScene(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

void Projector::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Can run before Start as well: TryStartSession and StartSession call it when a handler fires
// early and a cached component is still missing.
void Projector::FindReceivers() {
    filmReels_ = FilmReelsReceiver
                     ? engine::Ref<ItemReceiver>(FilmReelsReceiver->GetComponent<ItemReceiver>())
                     : engine::Ref<ItemReceiver>();
    glasses_ = GlassesReceiver ? engine::Ref<ItemReceiver>(GlassesReceiver->GetComponent<ItemReceiver>())
                               : engine::Ref<ItemReceiver>();
    champagne_ = ChampagneReceiver
                     ? engine::Ref<ItemReceiver>(ChampagneReceiver->GetComponent<ItemReceiver>())
                     : engine::Ref<ItemReceiver>();
}

void Projector::Start() {
    FindReceivers();
    for (const auto& reel : reels)
        SetActive(reel, false);
    if (!registered_) {
        registered_ = true;
        AddToSavables();
    }
}

ItemReceiver* Projector::GetFilmReelsReceiver() const {
    return filmReels_.get();
}
ItemReceiver* Projector::GetGlassesReceiver() const {
    return glasses_.get();
}
ItemReceiver* Projector::GetChampagneReceiver() const {
    return champagne_.get();
}

bool Projector::isReelsActive() const {
    return ActiveInScene(FilmReelsReceiver);
}
bool Projector::isGlassesActive() const {
    return ActiveInScene(GlassesReceiver);
}
bool Projector::IsPurchased() const {
    return cinemaController && cinemaController->purchased;
}

void Projector::_ClientsReady() {
    clientsReady = true;
    TryStartSession();
}

void Projector::_ReelsReady() {
    reelsReady = true;
    for (const auto& reel : reels)
        SetActive(reel, true);
    TryStartSession();
}

void Projector::_GlassesReady() {
    glassesReady = true;
    TryStartSession();
}

void Projector::_ChampagneReady() {
    champagneReady = true;
    TryStartSession();
}

void Projector::_OnScreenUpgrade(int newLevel) {
    level = newLevel;
    if (level > 0) SetActive(GlassesReceiver, true);
}

void Projector::TryStartSession() {
    if (!clientsReady || !reelsReady) return;
    bool start = false;
    if (screenType == ScreenType::vip) {
        // A champagne stand that is missing or switched off is not waited for.
        start = champagneReady || !ActiveInScene(ChampagneReceiver);
    } else {
        // Handlers may run before Start looked the receivers up.
        if (!glasses_ && GlassesReceiver) FindReceivers();
        // Four ways past the wait: a plain screen, glasses delivered, no receiver component, or a
        // stand that is switched off.
        start = level == 0 || glassesReady || !glasses_ || !ActiveInScene(GlassesReceiver);
    }
    if (start) StartSession();
}

void Projector::Consume(engine::GameObject* receiverObject, ItemReceiver* receiver) {
    if (receiverObject) receiverObject->SetActive(false);
    if (!receiver) return;
    receiver->curAmount = 0;
    receiver->UpdateView();
    receiver->HideUnhideUI();
}

void Projector::StartSession() {
    CinemaHallController* hall = cinemaController.get();
    if (!hall) {
        // Without its hall the show cannot run: keep the supplies rather than use them up.
        engine::Debug::LogWarning(gameObject().name() + ": no cinema hall set, the show cannot start");
        return;
    }
    if (!filmReels_ && FilmReelsReceiver) FindReceivers();
    Consume(FilmReelsReceiver.get(), filmReels_.get());
    if (GlassesReceiver) Consume(GlassesReceiver.get(), glasses_.get());
    if (ChampagneReceiver) Consume(ChampagneReceiver.get(), champagne_.get());
    hall->StartSession();
    if (const auto glasses = GlassesFor(level, screenType)) hall->ShowGlasses(*glasses);
}

void Projector::_SessionEnd() {
    SetActive(FilmReelsReceiver, true);
    if (screenType == ScreenType::vip) {
        // A stand that is bought separately is switched on only after it is built.
        if (!isCanBuildWithGems || isChampagneBuilt) {
            SetActive(ChampagneReceiver, true);
            champagneReady = false;
        }
    } else if (!GlassesReceiver) {
        glassesReady = true;
    } else if (level > 0) {
        activationCount += 1;
        // After shows 1 and 2 the stand goes off and glasses count as ready; after show 3 it comes
        // back on and the fourth show waits for a delivery.
        if (activationCount % 3 == 0) {
            SetActive(GlassesReceiver, true);
            if (ItemReceiver* receiver = glasses_.get()) receiver->StartReminderTimer();
            glassesReady = false;
        } else {
            SetActive(GlassesReceiver, false);
            glassesReady = true;
        }
    }
    // Clients and reels are needed anew for every show, whatever the branches above decided about
    // glasses or champagne.
    clientsReady = false;
    reelsReady = false;
}

std::string Projector::GetKeyActive() const {
    // The object's name is part of the key, so projectors in one scene need distinct names, and a
    // renamed object no longer finds its saved state.
    return std::string(PREFIX) + gameObject().name() + SUFFIX_ACTIVE + SaveLoadSystem::GetSceneID();
}

std::string Projector::GetKeyLevel() const {
    return std::string(PREFIX) + gameObject().name() + SUFFIX_LEVEL + SaveLoadSystem::GetSceneID();
}

void Projector::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void Projector::Save() {
    // The reels receiver is off while a show runs, because Consume hid it, so the purchase test is
    // what keeps a working station saved as on. When 0 is written, the stored level is left
    // untouched.
    if (!isReelsActive() && !IsPurchased()) {
        engine::PlayerPrefs::SetInt(GetKeyActive(), 0);
        return;
    }
    engine::PlayerPrefs::SetInt(GetKeyActive(), 1);
    engine::PlayerPrefs::SetInt(GetKeyLevel(), level);
}

void Projector::Load() {
    // The stored level replaces the one from the level data, and a missing key gives 0.
    level = engine::PlayerPrefs::GetInt(GetKeyLevel(), 0);
    // Never saved yet: a hall bought from the start keeps its station on (otherwise nothing
    // would ever switch it on again); any other hall's station stays off until it is built.
    const std::string activeKey = GetKeyActive();
    const int active = engine::PlayerPrefs::HasKey(activeKey) ? engine::PlayerPrefs::GetInt(activeKey, 0)
                                                              : (IsPurchased() ? 1 : 0);
    if (active == 1) {
        SetActive(FilmReelsReceiver, true);
        if (screenType == ScreenType::vip) {
            if (!isCanBuildWithGems || isChampagneBuilt) SetActive(ChampagneReceiver, true);
        } else if (GlassesReceiver) {
            // The ready flags are not saved, so after a fresh load an upgraded screen shows its
            // stand and waits for glasses before the first show.
            SetActive(GlassesReceiver, level > 0);
        }
    } else {
        SetActive(FilmReelsReceiver, false);
        SetActive(ChampagneReceiver, false);
        SetActive(GlassesReceiver, false);
    }
}

void Projector::ResetSave() {
    engine::PlayerPrefs::DeleteKey(GetKeyActive());
    engine::PlayerPrefs::DeleteKey(GetKeyLevel());
}
