#pragma once
// The current cinema's prestige counter (how often it was rebuilt), the look that follows from
// it (odd counters and event levels: rebuilt; even: normal), the map's rebuild offer and the
// rebuild itself, which raises the counter so the cinema starts again under new keys.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

class SceneData;
namespace engine {
class Button;
}

class PrestigeLevelManager : public engine::Behaviour {
public:
    static constexpr const char* SAVE_KEY = "PrestigeLevel";
    // The current cinema's counter; valid once the level's manager has first run. While the map's
    // chosen-cinema panel is open it is the chosen cinema's.
    static inline int32_t prestigeLevel = 0;
    // The bonus display cash generators show in rebuilt cinemas.
    static inline engine::Ref<engine::GameObject> CashStackBonusUI;
    static inline bool canValidate = false; // read by no operation

    // ---- level data ----
    bool enableDebugLogs = true;
    engine::Ref<engine::GameObject> prestigeBtnHolder;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::GameObject> cashStackBonusUIPrefab;
    bool shouldReplacementDev = false; // read by no operation

    // ---- state ----
    int32_t levelIndexCur = 0;
    engine::Ref<SceneData> sceneData;

    void Start() override;
    void OnDestroy() override;

    static bool IsPrestige() { return prestigeLevel > 0; }
    static int32_t GetLevel() { return prestigeLevel; }
    // The rebuilt look applies: an odd counter, or an event level.
    static bool ShouldReplacement();
    // The stored counter of cinema `level` + 1 (the cycle's number; 1 = never rebuilt).
    static int32_t GetPrestigeLevel(int level);
    // levelIndexCur := the active build index; prestigeLevel := its stored counter (0 when absent).
    void LoadPrestigeLevel();
    // Works on cinema `level` from now on and shows the rebuild button when it may be offered.
    void ShowPrestigeUpgrade(int level);
    // Cinema `level` (a build index) has finished its chain and every chain is done.
    bool CheckToShow(int level) const;
    // The chains of all cinemas together are done; a rebuilt cinema counts as done.
    bool IsFinishedAll() const;
    // Rebuilds cinema levelIndexCur: counter + 1 (flushed), cash reset, save, reload.
    void Upgrade();
    void _OnEmotionsTutorial();

private:
    void ApplyLook();
    // The cinema's finished tasks: the live chain for the running cinema, else the stored number.
    static int TaskNumberOf(int level);
    engine::Sequence UpgradeSequence(int level);
    void Log(const std::string& text) const;

    engine::ListenerId confirmListener_ = 0;
    bool confirmWired_ = false;
};

// A level object that belongs to the rebuilt look; objectsToDisable are the normal look's objects
// of the same spot.
class PrestigeLevelObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    void Start() override;
    // Own active state := status; each set entry := !status; unset entries are reported.
    void Setup(bool status);
};
