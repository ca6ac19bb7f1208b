#pragma once
// The cinema map's markers. `Map` holds one marker set (`UI_Holder`) per cinema; each set shows
// its cinema locked, open or you-are-here over the cinema's model on the map, and plays the
// unlock animation once for a cinema opened since the map was last seen. `ChosenCinema` is a
// tappable marker that opens the chosen-cinema panel.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine
class ChosenCinema;
class MapUIManager;
class SceneData;

class UI_Holder : public engine::Behaviour {
public:
    static constexpr const char* SAVE_PREF_ACTIVECINEMA = "ActiveCinema";
    static constexpr const char* SAVE_PREF_ENABLEDCINEMA = "EnabledCinema_";
    static constexpr const char* SAVE_PREF_SHOWED_NEW_CINEMA = "ShowNewEnabledCinema_";
    static constexpr float kSetupWait = 0.1f;  // real seconds before a set-up shows anything
    static constexpr float kUnlockWait = 0.7f; // real seconds the locked look shows before opening

    // ---- level data ----
    engine::Ref<engine::GameObject> parent; // not read
    int32_t levelIndex = 0;                 // the cinema id (build index); every key uses it
    int32_t stageNumber = 0;                // shown on the locked marker when tapped
    engine::Ref<engine::Transform> target;  // the cinema's model on the map; may be empty
    engine::Vector3 offset;                 // added to the target before projecting it
    engine::Ref<ChosenCinema> unlocked, youHere, locked;
    engine::Ref<engine::Animator> lockedAnim;
    engine::Ref<engine::Text> lockedStageText;
    engine::Ref<engine::GameObject> unlockedModel, lockedModel;
    engine::Ref<engine::ParticleSystem> unlockFX;
    engine::Ref<engine::GameObject> confettiFX;
    engine::EventSlot OnUnlockNewLevel;
    engine::Ref<SceneData> sceneData;
    // The camera that projects the target; the main camera when unset.
    engine::Ref<engine::Camera> cam;

    // ---- state ----
    int32_t levelLoadIndex = 0; // 1-based place of sceneData by priority; 0 when not listed
    engine::RectTransform* myTransform = nullptr;
    engine::Ref<engine::Animator> unlockedModelAnim;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The set-up sequence: decides and shows locked, open, new (unlock animation) or current.
    void SetupUI();
    // Tap on the locked marker: its stage number, a pop and the fail sound.
    void _LockedCinema();
    // Shows or hides the three markers' objects together (the chosen-cinema panel hides them).
    void SetMarkersShown(bool shown);

private:
    engine::Sequence SetupSequence();
    engine::Sequence UnlockingNewLevel();
    void CentreCameraOn(bool alsoCurrent);
};

class ChosenCinema : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<UI_Holder> uI_Holder;
    int32_t cinemaNameKey = 0;                   // text id of the cinema's name
    engine::Ref<engine::GameObject> cinemaPivot; // not read
    engine::Ref<engine::Text> cinemaName;
    engine::Ref<engine::GameObject> cinemaVirtCamera;
    engine::EventSlot OnOpenNewLevel; // once per installation ("newopendlevel")

    // ---- state ----
    engine::Ref<MapUIManager> mapUIManager;
    std::string cinemaNameString;

    static constexpr const char* SAVE_PREF_NEW_OPENED_LEVEL = "newopendlevel";

    void Start() override;

    // The marker's label := the translated name.
    void SetCinemaName();
    // Tap: opens the chosen-cinema panel for this cinema; the first tap of an installation also
    // raises OnOpenNewLevel.
    void _OpenChosenCinemaUI();
};

class Map : public engine::Behaviour {
public:
    // The first one of a level stays.
    static inline engine::Ref<Map> instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> mapGO; // the map's 3D world
    std::vector<engine::Ref<UI_Holder>> mapUIHolders;

    void Awake() override;
    // The first cinema is always open.
    void Start() override;

    // Every marker set starts its set-up, in list order.
    void SetupMapUIHolders();
    // Opens the chosen-cinema panel through the open marker of every set at that priority place.
    void ShowChosenCinemaUI(int index);
};
