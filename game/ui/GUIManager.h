#pragma once
// The level's GUI hub: the game's one haptic entry (CheckHaptic), the player-level number and the
// star bar values, reward icons flown from the middle of the screen after a task or a building,
// the end-of-cinema message, the remove-adverts-only window, the purchase loading panel, the pause
// on focus loss and the developer read-outs. It also holds the rate-us windows.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>

class DebugManager;
class GameLinks;
class LevelingSystem;
class RateSliderManager;

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class SoundManager;

class GUIManager : public engine::Behaviour {
public:
    // The first hub created in the level stays.
    static inline engine::Ref<GUIManager> instance;

    static constexpr float kFirstStarsUpdate = 2.0f; // seconds of game time after the start

    // ---- level data ----
    engine::Ref<engine::Text> levelNumerText;
    engine::Ref<engine::Text> fpsText, adsStatus, sessionTime; // developer read-outs
    engine::Ref<engine::Text> rateGameText;
    engine::Ref<engine::GameObject> rateUIHolder, confirmRateUIHolder, badRateUIHolder;
    engine::Ref<engine::Animator> rateUIAnim, confirmRateUIAnim, badRateUIAnim;
    engine::Ref<RateSliderManager> rateSliderManager;
    engine::Ref<GameLinks> links; // the store page and the feedback address
    engine::Ref<engine::GameObject> noAdsOnlyHolder;
    engine::Ref<engine::Animator> noAdsOnlyAnim;
    engine::Ref<engine::GameObject> loadingIAPPanel;          // shown while a purchase is in progress
    engine::Ref<engine::RectTransform> guiHolder;             // root of the main screen widgets
    engine::Ref<engine::RectTransform> middleScreenTransform; // where reward icons start
    engine::Ref<engine::GameObject> shopUIHolder;
    engine::Ref<engine::Image> progressBarFillImage; // the star bar's fill, when wired
    engine::Ref<engine::Text> levelProgressText;
    engine::Ref<LevelingSystem> levelingSystem;
    engine::Ref<DebugManager> debugManager;
    float updateRate = 4.0f; // read-outs per second

    // The haptic switch: off until the settings screen sets it from the stored setting.
    bool hapticOn = false;

    // ---- state ----
    int32_t rateStarNumber = 0;
    float _MaxProgress = 0.0f;          // stars that complete the current player level
    float progressBarFillAmount = 0.0f; // the star bar's fill fraction
    int32_t frameCount = 0;
    double dt = 0.0;
    double fps = 0.0;
    float timer = 0.0f;

    void Awake() override;
    // UpdateStars after 2 s of game time; the current player level shown.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // One medium haptic pulse when hapticOn; otherwise nothing.
    void CheckHaptic();
    // CheckHaptic on the level's manager; nothing without one.
    static void Haptic();

    // Fill := newStarsAmount / the maximum held before this call (0 while it is 0); then the
    // maximum := the threshold of the level above the player's. At the table's last level, or
    // without a leveling system, the maximum stays.
    void UpdateStarsBar(int newStarsAmount);
    // levelNumerText := the level in decimal.
    void UpdatePlayerLevelBar(int newPlayerLevelAmount);
    // UpdateStarsBar with the current star total.
    void UpdateStars();
    // Fill := value / _MaxProgress (0 while the maximum is 0). Bound in level data.
    void _ProgressValue(float value);
    // Linear map of value from [fromSource, toSource] onto [fromTarget, toTarget]; 0 when the
    // source range is empty.
    static float ProgressMap(float value, float fromSource, float toSource, float fromTarget, float toTarget);

    // Three star icons fly from the middle of the screen to the star counter; nothing credited.
    void GiveProgressionReward();
    // Three domination-credit icons fly, then `amount` is credited (0 or less: nothing).
    void GiveDominCreditsReward(int amount);

    // End of the cinema's content: reward sound on the player's second source, haptic, the task
    // panel hidden, the map's prestige tutorial restarted.
    void ComingSoon();
    // The gameplay camera follows the player alone again.
    void CloseComingSoon();

    // Rate-us texts: the question (20) and the words for "{n}" by the player's gender (1: 496,
    // 0: 497); the feedback mail's subject (477) and body (478).
    static constexpr int kRateQuestionId = 20, kGender1WordId = 496, kGender0WordId = 497;
    static constexpr int kFeedbackSubjectId = 477, kFeedbackBodyId = 478;

    // Open the rate-us flow: reward sound, haptic, the rate window shown, the question by the
    // player's gender (an unknown gender keeps the label), the slider started, "Pop".
    void ShowRateUI();
    void ShowRateQuestion();
    // Text 20 with every "{n}" replaced by `rateName`.
    static std::string GetRateText(const std::string& rateName);
    // The question for a gender id; none for an id other than 0 and 1.
    static std::optional<std::string> RateQuestionFor(int genderId);
    // The rate window hidden after `timeToClose` game seconds (0: the next frame), with click
    // feedback and the player's close-up camera and "Star_0" reset when the level has a player.
    engine::Sequence CloseRateQuestion(float timeToClose);
    void StartCloseRateQuestion(float timeToClose);
    // The store-page window of good ratings and its rate button (which opens the store page).
    void OpenConfirmRateUI();
    void OpenRateUI();
    // The feedback window of low ratings, its send button (a mail to the feedback address) and close.
    void OpenBadRateQuestionUI();
    void SendBadRateQuestionUI();
    void CloseBadRateQuestionUI();

    void _OpenNoAdsOnlyUI();
    void _CloseNoAdsOnlyUI();

    // Show or hide loadingIAPPanel (when wired).
    void ShowLoadingIAPUI();
    void HideLoadingIAPUI();

    // Pause only when not paused already; resume always.
    void PauseGame();
    void ResumeGame();

    // Click feedback: the button-click sound and a haptic pulse.
    void _ClickButton();
    // The same feedback through a given sound manager and hub (a null one skips its half): the
    // click on the effects channel, then the haptic pulse when the hub's setting is on.
    static void ClickFeedback(SoundManager* sound, GUIManager* gui);

private:
    void UpdateReadouts();

    engine::ListenerId starsListener_ = 0;
    engine::ListenerId levelListener_ = 0;
};
