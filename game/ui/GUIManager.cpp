/*
 * Serves the heads-up display through one shared instance: the star bar and level label, button
 * feedback, reward flights, a few windows, pausing on lost focus and developer read-outs. Stars
 * and level arrive through ProgressManager's events, subscribed in OnEnable and released in
 * OnDisable, while Start supplies the first values. Button and window methods share CheckHaptic
 * for vibration, and focus changes go on to GamePauseManager. Managers and windows that are absent
 * are skipped, so each method still does the rest of its work.
 */
#include "game/ui/GUIManager.h"

#include "game/player/CameraControl.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/LevelingSystem.h"
#include "game/state/MapUIManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/device/Haptics.h"
#include "platform/kit/PublisherKit.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

#include <cmath>
#include <cstdio>

void GUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void GUIManager::Start() {
    // The engine's frame pacing is its own (60 frames per second by default); nothing to set here.
    Invoke(&GUIManager::UpdateStars, kFirstStarsUpdate);
    // The events report changes only, so the label needs its first value here; the star bar gets
    // its own from the delayed UpdateStars.
    UpdatePlayerLevelBar(ProgressManager::playerLevel);
}

void GUIManager::OnEnable() {
    // The events are static and can outlive this object, and both listeners capture it. Their ids
    // are kept so that OnDisable can remove exactly these two.
    starsListener_ =
        ProgressManager::OnStarsChanged.AddListener([this](int stars) { UpdateStarsBar(stars); });
    levelListener_ =
        ProgressManager::OnPlayerLevelChanged.AddListener([this](int level) { UpdatePlayerLevelBar(level); });
}

void GUIManager::OnDisable() {
    ProgressManager::OnStarsChanged.RemoveListener(starsListener_);
    ProgressManager::OnPlayerLevelChanged.RemoveListener(levelListener_);
    starsListener_ = 0;
    levelListener_ = 0;
}

// ---- haptics and feedback ----

void GUIManager::Haptic() {
    if (GUIManager* gui = instance.get()) gui->CheckHaptic();
}

// The player's vibration switch is tested here, so feedback that should respect it has to come
// through this method rather than call the device directly.
void GUIManager::CheckHaptic() {
    if (hapticOn) engine::Haptics::Medium();
}

void GUIManager::_ClickButton() {
    ClickFeedback(SoundManager::instance.get(), this);
}

// Both managers are passed in, so a caller can hand over references it already holds; either may
// be null and the other's feedback still happens.
void GUIManager::ClickFeedback(SoundManager* sound, GUIManager* gui) {
    if (sound) sound->RandomizeSfx(sound->buttonClick);
    if (gui) gui->CheckHaptic();
}

// ---- player level and star bar ----

void GUIManager::UpdateStarsBar(int newStarsAmount) {
    // A zero maximum gives an empty bar instead of a division by zero; otherwise 30 stars against
    // a maximum of 120 fill 0.25.
    progressBarFillAmount = _MaxProgress == 0.0f ? 0.0f : static_cast<float>(newStarsAmount) / _MaxProgress;
    if (engine::Image* fill = progressBarFillImage.get()) fill->SetFillAmount(progressBarFillAmount);

    const LevelingSystem* leveling = levelingSystem.get();
    if (!leveling) return;
    const auto& thresholds = leveling->playerLevelThresholds;
    // Widened before adding 1, so that the largest level cannot overflow. At level 3 the maximum
    // comes from thresholds[4]; past the last threshold it keeps its value.
    const int64_t next = int64_t(ProgressManager::playerLevel) + 1;
    if (next >= 0 && next < static_cast<int64_t>(thresholds.size())) {
        _MaxProgress = static_cast<float>(thresholds[static_cast<size_t>(next)]);
    }
}

void GUIManager::UpdatePlayerLevelBar(int newPlayerLevelAmount) {
    if (engine::Text* label = levelNumerText.get()) label->SetText(std::to_string(newPlayerLevelAmount));
}

void GUIManager::UpdateStars() {
    UpdateStarsBar(ProgressManager::starsAmount);
}

// Measures the value against the current maximum and leaves that maximum alone, whereas
// UpdateStarsBar also refreshes it from the thresholds.
void GUIManager::_ProgressValue(float value) {
    progressBarFillAmount = _MaxProgress == 0.0f ? 0.0f : value / _MaxProgress;
    if (engine::Image* fill = progressBarFillImage.get()) fill->SetFillAmount(progressBarFillAmount);
}

// Maps a value linearly from one range to another without clamping: from 0..10 to 100..200, 5
// gives 150 and 12 gives 220.
float GUIManager::ProgressMap(float value, float fromSource, float toSource, float fromTarget,
                              float toTarget) {
    const float span = toSource - fromSource;
    // A source range of no width has no slope to follow; the result is then 0, not fromTarget.
    if (span == 0.0f) return 0.0f;
    return fromTarget + (value - fromSource) / span * (toTarget - fromTarget);
}

// ---- reward flights ----

void GUIManager::GiveProgressionReward() {
    // Shows the flight only; the stars themselves are not added here.
    if (ProjectilesUI* icons = ProjectilesUI::Instance.get()) {
        icons->Show(CurrencyType::stars, middleScreenTransform.get(), 3);
    }
}

void GUIManager::GiveDominCreditsReward(int amount) {
    if (ProjectilesUI* icons = ProjectilesUI::Instance.get()) {
        // The number of icons is fixed at three and says nothing about the amount.
        icons->Show(CurrencyType::dominationCredits, middleScreenTransform.get(), 3);
    }
    // Stands outside the test above, so the credits are paid even when there is no icon display.
    EconomicManager::AddCurrency(CurrencyType::dominationCredits, amount, false);
}

// ---- end of content ----

void GUIManager::ComingSoon() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizePlayerSfx2(sound->reward);
    CheckHaptic();
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) {
        if (engine::GameObject* panel = tasks->taskHolder.get()) panel->SetActive(false);
    }
    if (MapUIManager* map = MapUIManager::instance.get()) map->RestartPrestigeTutorial();
}

void GUIManager::CloseComingSoon() {
    CameraControl* rig = CameraControl::instance.get();
    if (!rig) return;
    // Drops whatever the camera was following; without a player the list stays empty.
    rig->cameraTargets.clear();
    if (const PlayerController* player = PlayerController::instance.get()) {
        rig->cameraTargets.emplace_back(&player->transform());
    }
}

// ---- remove-adverts-only window ----

void GUIManager::_OpenNoAdsOnlyUI() {
    CheckHaptic();
    if (engine::GameObject* window = noAdsOnlyHolder.get()) window->SetActive(true);
    if (engine::Animator* anim = noAdsOnlyAnim.get()) anim->Play("Pop");
    // The report always names an automatic opening, so a button that called this method would be
    // counted as one too.
    AnalyticController::PopupAction(OfferType::noAdsOfferOnly, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, PopupActionType::open);
}

void GUIManager::_CloseNoAdsOnlyUI() {
    _ClickButton();
    if (engine::GameObject* window = noAdsOnlyHolder.get()) window->SetActive(false);
    AnalyticController::PopupAction(OfferType::noAdsOfferOnly, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

// ---- purchase loading panel ----

void GUIManager::ShowLoadingIAPUI() {
    if (engine::GameObject* panel = loadingIAPPanel.get()) panel->SetActive(true);
}

void GUIManager::HideLoadingIAPUI() {
    if (engine::GameObject* panel = loadingIAPPanel.get()) panel->SetActive(false);
}

// ---- focus and pause ----

void GUIManager::OnApplicationFocus(bool focused) {
    if (const DebugManager* debug = debugManager.get()) {
        // The setting covers both directions: regaining focus does not resume the game either, so
        // a pause made by other means stays.
        if (debug->DontPauseOnLostFocus) return;
    }
    if (focused) {
        ResumeGame();
    } else {
        PauseGame();
    }
}

void GUIManager::PauseGame() {
    GamePauseManager* pause = GamePauseManager::instance.get();
    // The test keeps a second loss of focus from pausing a game that is already paused.
    if (pause && !pause->isPaused) pause->PauseGame();
}

void GUIManager::ResumeGame() {
    if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
}

// ---- developer read-outs ----

void GUIManager::Update() {
    const DebugManager* debug = debugManager.get();
    // The read-outs, their frame counter and their timer advance only while ShowFPS is on.
    if (debug && debug->ShowFPS) UpdateReadouts();
}

void GUIManager::UpdateReadouts() {
    const float frame = engine::Time::deltaTime;
    ++frameCount;
    dt += frame;
    // updateRate counts refreshes per second, so 2 gives a period of 0.5 s; zero or less falls
    // back to 0.25 s.
    const double period = updateRate > 0.0f ? 1.0 / updateRate : 0.25;
    if (dt > period) {
        // Averages over the accumulated time rather than one frame: 16 frames in 0.26 s give about
        // 61.5, shown as "62 FPS".
        fps = frameCount / dt;
        frameCount = 0;
        // Subtracting the period instead of zeroing carries the excess over: 0.26 s leaves 0.01 s,
        // so the refreshes do not drift later and later.
        dt -= period;
        if (engine::Text* label = fpsText.get()) {
            char text[32];
            std::snprintf(text, sizeof text, "%02lld FPS", static_cast<long long>(std::llround(fps)));
            label->SetText(text);
        }
    }
    // Unlike the frame rate, this label and the session time are rewritten every frame, outside
    // the period test.
    if (engine::Text* label = adsStatus.get()) {
        label->SetText(std::string("ADS:") +
                       (engine::PublisherKit::Instance().IsInterstitialReady() ? "+" : "-"));
    }
    timer += frame;
    if (engine::Text* label = sessionTime.get()) label->SetText(Formatting::FormatTime(timer));
}
