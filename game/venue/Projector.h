#pragma once
// A hall's projector: the station where reels, and on upgraded screens glasses (champagne on the
// VIP screen), are loaded. It starts its hall's show as soon as the hall is ready and the supplies
// are in, consumes them at the start of every show, puts the screen's glasses on the seated
// visitors, and after the show asks again: reels every show, champagne every VIP show, glasses on
// the first show after the level loads and after every third show. The save keeps, per level,
// whether the station is on ("ItemReceiver_" + name + "_isActive" + suffix) and the screen level
// ("ItemReceiver_" + name + "_Level" + suffix).

#include "game/state/ISavable.h"
#include "game/venue/ClientState.h"
#include "game/venue/ScreenType.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CinemaHallController;
class ItemReceiver;

class Projector : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "ItemReceiver_";
    static constexpr const char* SUFFIX_LEVEL = "_Level";
    static constexpr const char* SUFFIX_ACTIVE = "_isActive";

    // ---- level data ----
    int32_t level = 0; // 0 plain; 1 and 2 upgraded (glasses needed). Saved.
    ScreenType screenType = ScreenType::romantic;
    bool isCanBuildWithGems = false; // the champagne stand is bought separately
    bool isChampagneBuilt = false;
    engine::Ref<engine::GameObject> FilmReelsReceiver;
    engine::Ref<engine::GameObject> GlassesReceiver;   // optional
    engine::Ref<engine::GameObject> ChampagneReceiver; // optional; the VIP screen needs it
    engine::Ref<CinemaHallController> cinemaController;
    std::vector<engine::Ref<engine::GameObject>> reels; // shown while reels are loaded

    // ---- state ----
    bool clientsReady = false, reelsReady = false, glassesReady = false, champagneReady = false;
    int32_t activationCount = 0; // shows ended on an upgraded screen since the level loaded

    // The glasses a show puts on, by screen level and type: none for level 0, the genre's glasses
    // for 1 and 2 (action: Action3D at 1, ActionVR at 2). Nothing (no change) for the VIP screen
    // and for any other level.
    static std::optional<GlassesType> GlassesFor(int screenLevel, ScreenType type);

    // ---- handlers bound in level data ----
    void _ClientsReady();
    void _ReelsReady();
    void _GlassesReady();
    void _ChampagneReady();
    void _SetChampagneBuilt(bool built) { isChampagneBuilt = built; }
    // Asks for the next show's supplies.
    void _SessionEnd();
    // Stores the level; above 0 shows the glasses receiver (when set).
    void _OnScreenUpgrade(int newLevel);

    // ---- read by the staff ----
    bool IsNeedToFill() const { return !reelsReady; }
    bool IsNeedGlasses() const { return !glassesReady && level > 0; }
    bool IsNeedChampagne() const { return !champagneReady; }
    bool isReelsActive() const;
    bool isGlassesActive() const;
    bool IsPurchased() const;
    ItemReceiver* GetFilmReelsReceiver() const;
    ItemReceiver* GetGlassesReceiver() const;
    ItemReceiver* GetChampagneReceiver() const;

    std::string GetKeyActive() const;
    std::string GetKeyLevel() const;
    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;

    void Start() override;

private:
    void TryStartSession();
    void StartSession();
    static void Consume(engine::GameObject* receiverObject, ItemReceiver* receiver);
    static bool ActiveInScene(const engine::Ref<engine::GameObject>& object);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    void FindReceivers();

    engine::Ref<ItemReceiver> filmReels_, glasses_, champagne_;
    bool registered_ = false;
};
