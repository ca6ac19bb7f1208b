#pragma once
// The boss competition: a race up a ladder of dominance levels between the player, who climbs
// with domination credits, and a simulated boss that draws credits each time the player's grow,
// kept close to the player. Reaching a level unlocks its reward, claimed in the panel. Once a
// local day, a level started in the evening hour gives the boss a bonus. Every key is global and
// every write is flushed, so one competition spans all cinemas.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <vector>

class CurrencyData;
class DominanceLevelScript;

namespace engine {
class Animator;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
} // namespace engine

class BossCompetitionManager : public engine::Behaviour {
public:
    // The first one created in the level keeps the place.
    static inline engine::Ref<BossCompetitionManager> Instance;
    static constexpr const char* EnabledBossCompetitionButtonKey = "EnabledBossCompetitionButton";
    static constexpr const char* TutorialKey = "pvp_tut";
    static constexpr const char* PlayerDomCreditsKey = "PlayerDomCredits";
    static constexpr const char* BossDomLevelKey = "BossDomLevel";
    static constexpr const char* BossDomCreditsKey = "BossDomCreditsAccumulated";
    static constexpr const char* BossGetCreditsDateKey = "BossGetCreditsDate";

    // ---- level data: rules ----
    int32_t baseTreshold = 5;
    int32_t addTreshold = 5;
    int32_t bossStartCredits = 8;
    int32_t bossBoostTimeMin = 18;          // first hour of the evening boost
    int32_t bossBoostTimeMax = 19;          // exclusive
    engine::Ref<CurrencyData> currencyData; // domination credits; the level's record when empty
    std::vector<engine::Ref<DominanceLevelScript>> dominanceLevelScripts; // lowest level first

    // ---- level data: screens ----
    engine::Ref<engine::GameObject> bossCompUI;
    engine::Ref<engine::Animator> bossCompAnim;
    engine::Ref<engine::GameObject> bossCompBtn; // the HUD button
    engine::Ref<engine::GameObject> redMark;
    engine::Ref<engine::GameObject> bossOnboardingUI;
    engine::Ref<engine::Animator> bossOnboardingAnim;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Slider> playerDomLevelSlider, bossDomLevelSlider;
    engine::Ref<engine::Text> playerLevelText, bossLevelText;
    engine::Ref<engine::Text> playerNextLevelText, bossNextLevelText;
    engine::Ref<engine::Text> playerProgressText, bossProgressText;
    engine::Ref<engine::GameObject> playerCrown, bossCrown;       // in the panel
    engine::Ref<engine::GameObject> playerCrownHud, bossCrownHud; // on the HUD
    engine::Ref<engine::GameObject> playerRays, bossRays;

    // ---- state ----
    int32_t charDomLevel = 1; // 1-based; n + 1 past the top of n cells
    int32_t charDomCredits = 0;
    int32_t bossDomLevel = 1;
    int32_t bossDomCreditsAccumulated = 0;
    int32_t totalPlayerThreshold = 0;
    int32_t totalBossThreshold = 0;
    bool lerp = false;
    float t = 0.0f;

    static constexpr int kDeveloperCreditsMin = 1, kDeveloperCreditsMax = 6;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The developer key: M adds kDeveloperCreditsMin..kDeveloperCreditsMax domination credits
    // (uniform), inside an editor or while the debug manager shows the developer menu.
    void Update() override;

    void CheckToOpenBossCompetition();
    bool IsBossCompetitionActive() const;
    // The recalculation of both competitors, run on every change of the credits.
    void UpdateValues();

    void _OpenBossCompetitionUI_Automatic();
    void _OpenBossCompetitionUI_OnClick();
    void _CloseBossCompetitionUI();
    void _ShowOnboardingUI();
    void _CloseOnboardingUI();
    void _ScrollToCurrentLevel();

    // Threshold of level L (1-based) with the current rules.
    int32_t Threshold(int levelNumber) const { return baseTreshold + addTreshold * levelNumber; }
    // 1 + the levels completed by `credits`, counted from the bottom (n + 1 when all are).
    int NaturalLevel(int credits) const;
    // The evening bonus, at the manager's start only.
    void BoostBossIfItsTime();
    void ClaimAllUnlockedRewards();

private:
    int CellCount() const { return static_cast<int>(dominanceLevelScripts.size()); }
    DominanceLevelScript* Cell(int index) const;
    void RecalculatePlayer();
    void RefreshRewardLocks();
    void RecalculateBoss();
    void UpdateHeaders();
    void RefreshRedMark();
    void SetRewardsType();
    void Subscribe();
    void Unsubscribe();
    engine::Sequence AutomaticOpening();
    engine::Sequence DelayedRecalculation();
    engine::Sequence OnboardingSequence();
    engine::Sequence ScrollSequence(float targetHeight);

    bool started_ = false;
    bool broken_ = false; // a ladder without cells: the competition stays off
    engine::ListenerId listener_ = 0;
    float targetHeight_ = 0.0f;
};
