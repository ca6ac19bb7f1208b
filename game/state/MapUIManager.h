#pragma once
// The cinema map screen: opening and closing it (map camera and world on, HUD blocked, player
// stopped), the chosen-cinema panel with its rebuild offer and income blocks, travel to the chosen
// cinema, the map button's check and the prestige tutorial hooks.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class Text;
class VirtualCamera;
} // namespace engine
class ChosenCinema;
class CollectCinemaCash;
class Map;
class PreciseCurrencyExchange;
class PrestigeLevelManager;

class MapUIManager : public engine::Behaviour {
public:
    // Every new one takes the place.
    static inline engine::Ref<MapUIManager> instance;

    static constexpr float kWait = 0.75f; // seconds of game time (re-show of markers, OnContentEnd)
    static constexpr const char* SAVE_PREF_ENABLED_MAP_BUTTON = "EnabledMapButton";
    static constexpr const char* SAVE_PREF_SHOWED_MAP_COUNT = "ShowedMapCount";

    // ---- level data ----
    engine::Ref<engine::GameObject> mapCamera; // carries the camera mover and the zoom
    engine::Ref<engine::GameObject> deepWater; // optional, hidden while the map is open
    engine::Ref<engine::VirtualCamera> mapMainVirtualCamera;
    engine::Ref<engine::GameObject> mapCanvasHolder;
    engine::Ref<engine::CanvasGroup> gameCanvasHolder; // the HUD
    engine::Ref<engine::GameObject> chosenCinemaUI, mainMapUI, onboardingPrestigeUI;
    engine::Ref<engine::Animator> chosenCinemaAnim, onboardingPrestigeUIAnim;
    engine::Ref<engine::GameObject> loadingUI;
    bool startPrestigeTut = false;
    bool startComeBackToAnoLevTut = false;
    engine::Ref<engine::Text> chosenCinemaName;
    std::vector<engine::Ref<PreciseCurrencyExchange>> preciseCurrencyExchanges;
    engine::Ref<CollectCinemaCash> collectCinemaCash; // must be set: the panel's income blocks
    engine::Ref<PrestigeLevelManager> prestigeLevelManager;
    engine::Ref<engine::GameObject> mapBtn; // the HUD's map button
    engine::EventSlot OnContentEnd;         // raised when the prestige tutorial is restarted

    // ---- state ----
    engine::Ref<engine::GameObject> chosenCinemaVirtCam;
    engine::Ref<Map> map;
    int32_t levelIndexCur = 0; // the chosen cinema's id
    int32_t showMapCount = 0;
    std::vector<engine::Ref<ChosenCinema>> chosenCinemas;

    void Awake() override;
    void Start() override;

    // Without SAVE_PREF_ENABLED_MAP_BUTTON the map button is hidden; with it, shown unless the
    // active level is an event level.
    void CheckToOpenMap();
    // Writes SAVE_PREF_ENABLED_MAP_BUTTON and flushes.
    void _EnableMap();
    void ShowMapUI();
    void CloseMapUI();
    // `cinemaLevel` is ignored. Opens the panel for cinema `levelIndex`; `chosenCam` may be empty.
    void ShowChosenCinemaUI(const std::string& cinemaName, int cinemaLevel, int levelIndex,
                            engine::GameObject* chosenCam);
    void CloseChosenCinemaUI();
    // Travels to the chosen cinema (save, one frame, load), or closes the map when it is this one.
    void _PlayChosenCinema();
    void _ShowPrestigeInboardingUI();
    void _ClosePrestigeInboardingUI();
    void _PrestigeTutorial(bool flag);
    void _ComeBackToAnoLevTutorial(bool flag);
    void StartPrestigeOnboarding();
    void SetCameraLookAtAndAim(engine::GameObject* target);
    // SetValues on every listed exchanger (gone ones skipped).
    void UpdateCurrencyExchanges();
    // Outside event levels: OnContentEnd after 0.75 s of game time. In an event level nothing.
    void RestartPrestigeTutorial();

    bool isMapOpen() const { return mapOpen_; }
    bool isChosenCinemaOpen() const { return chosenOpen_; }

private:
    void Click() const;
    void SetHudBlocked(bool blocked) const;
    void SetMarkerSetsShown(bool shown) const;
    engine::Sequence RestartPrestigeTutorialIE();
    engine::Sequence ShowMarkersLater();
    engine::Sequence Travel(int buildIndex);

    bool mapOpen_ = false;
    bool chosenOpen_ = false;
};
