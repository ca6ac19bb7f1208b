/*
 * Runs a race for domination credits between the player and a simulated boss over a ladder of
 * level cells. A change of the currency calls UpdateValues, which places the player first, then
 * lets the boss react to the points just earned, and then refreshes the headers, crowns and red
 * mark. The player's level is worked out again from the credit total each time, while the boss's
 * level and credits live in PlayerPrefs. Nothing is updated before Start has set up the cells, or
 * at all when the ladder is empty.
 */
#include "game/events/BossCompetitionManager.h"

#include "game/events/DominanceLevelScript.h"
#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <cmath>

using engine::PlayerPrefs;

namespace {

void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

// Saves at once, so a one-time flag or a credit total is on disk before the code that relies on it
// goes on.
void SetStored(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

} // namespace

void BossCompetitionManager::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::FirstWins);
}

// The index counts from zero while levels count from one, so level L is Cell(L - 1). An index out
// of range and an unset slot both give null, which callers have to check.
DominanceLevelScript* BossCompetitionManager::Cell(int index) const {
    if (index < 0 || index >= CellCount()) return nullptr;
    return dominanceLevelScripts[static_cast<size_t>(index)].get();
}

void BossCompetitionManager::Start() {
    if (dominanceLevelScripts.empty()) {
        engine::Debug::LogError("BossCompetitionManager " + gameObject().name() +
                                ": dominanceLevelScripts holds no cell; the boss competition stays off");
        // Returning here also leaves started_ unset, so no listener is added and UpdateValues does
        // nothing.
        broken_ = true;
        Show(bossCompBtn, false);
        return;
    }
    // A currency set in the level data wins; the registry is asked only when there is none.
    if (!currencyData) {
        if (const CurrencyDataManager* currencies = CurrencyDataManager::instance.get())
            currencyData = currencies->GetDataByType(CurrencyType::dominationCredits);
    }
    for (int i = 0; i < CellCount(); ++i)
        if (DominanceLevelScript* cell = Cell(i)) cell->Init(i + 1, Threshold(i + 1));
    charDomCredits = currencyData ? currencyData->GetAmount() : 0;
    RefreshRewardLocks();
    // Must come before Subscribe, which refuses to add the listener until the cells are set up.
    started_ = true;
    Subscribe();
    BoostBossIfItsTime();
}

// Called from both Start and OnEnable. Whichever comes first with everything in place adds the
// listener, and a non-zero listener_ keeps the other from adding a second one, which would run
// each update twice.
void BossCompetitionManager::Subscribe() {
    if (!started_ || listener_ || !currencyData) return;
    listener_ = currencyData->OnCurrencyChanged.AddListener([this] { UpdateValues(); });
}

void BossCompetitionManager::Unsubscribe() {
    if (CurrencyData* data = currencyData.get(); data && listener_)
        data->OnCurrencyChanged.RemoveListener(listener_);
    // Cleared even when the currency is gone, since zero means "not listening" and lets the next
    // OnEnable subscribe again.
    listener_ = 0;
}

void BossCompetitionManager::OnEnable() {
    Subscribe();
}

void BossCompetitionManager::OnDisable() {
    Unsubscribe();
    // Left set, it would make _ScrollToCurrentLevel turn down every later scroll.
    lerp = false; // the scroll's sequence stops with the object
}

void BossCompetitionManager::Update() {
    // This build has no editor: the developer menu's switch stands for the developer's build, so
    // a player build (menu off) has no such key.
    const DebugManager* debug = DebugManager::instance.get();
    const bool developer = engine::Application::isEditor || (debug && debug->ShowFPS);
    if (!developer || !engine::Input::GetKeyDown(engine::KeyCode::M)) return;
    EconomicManager::AddCurrency(CurrencyType::dominationCredits,
                                 engine::Random::Range(kDeveloperCreditsMin, kDeveloperCreditsMax + 1));
}

void BossCompetitionManager::CheckToOpenBossCompetition() {
    if (engine::GameObject* button = bossCompBtn.get())
        button->SetActive(IsBossCompetitionActive() && !broken_);
}

bool BossCompetitionManager::IsBossCompetitionActive() const {
    // Only the key's presence counts, not its value. The first automatic opening of the panel
    // writes it.
    return PlayerPrefs::HasKey(EnabledBossCompetitionButtonKey);
}

// The level that a credit total reaches by thresholds alone; meeting a threshold exactly passes
// it. With thresholds 10 and 20, 9 credits give level 1, 10 give 2 and 30 give 3, so a full ladder
// returns CellCount() + 1 and the caller has to cap it. The sum is 64-bit so that large thresholds
// cannot overflow it.
int BossCompetitionManager::NaturalLevel(int credits) const {
    int levelReached = 1;
    int64_t sum = 0;
    for (int i = 0; i < CellCount(); ++i) {
        const DominanceLevelScript* cell = Cell(i);
        sum += cell ? cell->threshold : Threshold(i + 1);
        if (credits < sum) break;
        ++levelReached;
    }
    return levelReached;
}

void BossCompetitionManager::UpdateValues() {
    if (broken_ || !started_) return;
    charDomCredits = currencyData ? currencyData->GetAmount() : 0;
    // The player goes first because the boss's odds and the range of its level both depend on
    // charDomLevel.
    RecalculatePlayer();
    RecalculateBoss();
    if (engine::GameObject* panel = bossCompUI.get(); panel && panel->activeInHierarchy())
        _ScrollToCurrentLevel();
    UpdateHeaders();
    // A tie counts as the player's lead.
    const bool playerLeads = charDomCredits >= bossDomCreditsAccumulated;
    for (const auto* ref : {&playerCrown, &playerCrownHud, &playerRays})
        Show(*ref, playerLeads);
    for (const auto* ref : {&bossCrown, &bossCrownHud, &bossRays})
        Show(*ref, !playerLeads);
    RefreshRedMark();
}

// Walks the ladder from the bottom, filling each cell's bar and counting the levels passed. With
// thresholds 10 and 20 and 15 credits, the first cell gets 10 and the level rises to 2; the second
// gets 5, and the walk stops because 15 is below 30. Cells past that point are not written.
// Passing the last cell leaves charDomLevel at CellCount() + 1.
void BossCompetitionManager::RecalculatePlayer() {
    const int n = CellCount();
    charDomLevel = 1;
    totalPlayerThreshold = 0;
    for (int i = 0; i < n; ++i) {
        DominanceLevelScript* cell = Cell(i);
        // A gap in the list ends the player's walk, while NaturalLevel counts a default threshold
        // for it.
        if (!cell) break;
        const int before = totalPlayerThreshold;
        totalPlayerThreshold += cell->threshold;
        cell->PlayerCurrentValue(static_cast<float>(std::clamp(charDomCredits - before, 0, cell->threshold)));
        if (charDomCredits < totalPlayerThreshold) break;
        ++charDomLevel;
        const int reached = charDomLevel;
        DominanceLevelScript* next = Cell(reached - 1);
        // Null after the last cell, where there is no further reward to unlock.
        if (!next) continue;
        next->CheckLevelStatus(true);
        const std::string key = DominanceLevelScript::UnlockKey + std::to_string(reached);
        // The stored key makes the unlock and its analytics event happen once per level, although
        // this walk passes the same levels on every update.
        if (PlayerPrefs::HasKey(key)) continue;
        next->UnlockReward();
        SetStored(key.c_str(), 1);
        const bool even = reached % 2 == 0;
        // The boss's level sent here is the one from before this update, as RecalculateBoss has
        // not run yet.
        AnalyticController::BossPVPrewardAvailable(
            reached, bossDomLevel,
            CurrencyTypeName(even ? CurrencyType::gems : EconomicManager::GetCashType()),
            even ? next->gemsRewardAmount : next->cashRewardAmount);
    }
    for (int i = 0; i < n; ++i)
        if (DominanceLevelScript* cell = Cell(i)) cell->PlayerHolderStatus(cell->level == charDomLevel);
    RefreshRewardLocks();
}

// The index is compared with a level, so the level after the player's stays unlocked too. At level
// 3, indices 0 to 3 (levels 1 to 4) are open, and index 4 (level 5) is the first locked one, whose
// reward amount is set separately below.
void BossCompetitionManager::RefreshRewardLocks() {
    for (int i = 0; i < CellCount(); ++i)
        if (DominanceLevelScript* cell = Cell(i)) cell->LockStatus(i > charDomLevel);
    if (DominanceLevelScript* firstLocked = Cell(charDomLevel + 1)) firstLocked->SetRewardAmount(false);
}

void BossCompetitionManager::RecalculateBoss() {
    // Points earned since the last update. The new total is stored straight away, so the same
    // points never feed the boss twice, and it is stored even while the competition is off, so
    // points from that time bring no gain later. A drop in credits gives a negative number, which
    // the boss ignores.
    const int newPoints = charDomCredits - PlayerPrefs::GetInt(PlayerDomCreditsKey, 0);
    SetStored(PlayerDomCreditsKey, charDomCredits);

    bool gain = IsBossCompetitionActive();
    if (gain) {
        if (PlayerPrefs::HasKey(BossDomLevelKey)) {
            bossDomLevel = PlayerPrefs::GetInt(BossDomLevelKey, 1);
            bossDomCreditsAccumulated = PlayerPrefs::GetInt(BossDomCreditsKey, 0);
        } else if (charDomCredits == 0) {
            // A first start with no player credits: the boss gets its opening credits and stays at
            // level 0. Skipping the gain step matters, because its lower limit would lift the
            // level to 1.
            bossDomLevel = 0;
            bossDomCreditsAccumulated = bossStartCredits;
            PlayerPrefs::SetInt(BossDomLevelKey, bossDomLevel);
            PlayerPrefs::SetInt(BossDomCreditsKey, bossDomCreditsAccumulated);
            PlayerPrefs::Save();
            gain = false;
        }
    }
    if (gain) {
        const int pl = charDomLevel;
        const int bl = bossDomLevel;
        if (newPoints > 0) {
            // The boss is likelier to gain when its level is below the player's and less likely
            // when above, which keeps the race close.
            const float chance = bl < pl ? 0.8f : (bl == pl ? 0.5f : 0.2f);
            if (engine::Random::value() < chance) {
                const float r = bl < pl ? engine::Random::Range(0.8f, 1.0f)
                                        : (bl == pl ? engine::Random::Range(0.8f, 1.1f)
                                                    : engine::Random::Range(1.0f, 1.2f));
                const int lead = charDomCredits - bossDomCreditsAccumulated;
                // The further the player leads, the larger the boss's gain, up to four times. A
                // lead of 15 gives k = 1 + 1.5 = 2.5, so with r at 1.0 and 4 new points the boss
                // gets 10. From a lead of 30 on k stays at 4, and without a lead it is 1.
                const float k = lead >= 1 ? 1.0f + std::min(static_cast<float>(lead) / 10.0f, 3.0f) : 1.0f;
                const float points = r * k * static_cast<float>(newPoints);
                bossDomCreditsAccumulated += engine::Mathf::CeilToInt(points);
                if (bossDomCreditsAccumulated == charDomCredits)
                    ++bossDomCreditsAccumulated; // a gain never ties
            }
        }
        const int natural = NaturalLevel(bossDomCreditsAccumulated);
        // Keeps the boss within one level of the player and inside the ladder; its credits are not
        // limited. With ten cells and the player at level 5, a natural level of 9 becomes 6 and
        // one of 2 becomes 4. Above the top, at player level 11, both limits are 10.
        const int lower = std::max(pl - 1, 1);
        const int upper = std::min(CellCount(), pl + 1);
        bossDomLevel = natural < lower ? lower : std::min(natural, upper);
        PlayerPrefs::SetInt(BossDomLevelKey, bossDomLevel);
        PlayerPrefs::SetInt(BossDomCreditsKey, bossDomCreditsAccumulated);
        PlayerPrefs::Save();
    }

    // Runs even when the boss gained nothing, so its bars also follow values just loaded. Unlike
    // the player's walk it visits every cell, and those beyond the boss's credits are set back to
    // 0.
    totalBossThreshold = 0;
    for (int i = 0; i < CellCount(); ++i) {
        DominanceLevelScript* cell = Cell(i);
        if (!cell) continue;
        const int before = totalBossThreshold;
        totalBossThreshold += cell->threshold;
        cell->BossCurrentValue(
            static_cast<float>(std::clamp(bossDomCreditsAccumulated - before, 0, cell->threshold)));
        cell->BossHolderStatus(cell->level == bossDomLevel);
    }
}

void BossCompetitionManager::UpdateHeaders() {
    struct Header {
        int level;
        engine::Slider* slider;
        engine::Text *levelText, *nextText, *progressText;
        bool player;
    } headers[] = {
        {charDomLevel, playerDomLevelSlider.get(), playerLevelText.get(), playerNextLevelText.get(),
         playerProgressText.get(), true},
        {bossDomLevel, bossDomLevelSlider.get(), bossLevelText.get(), bossNextLevelText.get(),
         bossProgressText.get(), false},
    };
    for (const Header& h : headers) {
        // A boss at level 0 uses the first cell and a level past the top uses the last, while the
        // texts still show the unclamped level.
        const DominanceLevelScript* cell = Cell(std::clamp(h.level - 1, 0, CellCount() - 1));
        const float value =
            cell ? (h.player ? cell->playerCurCreditsValue : cell->bossCurCreditsValue) : 0.0f;
        const int top = cell ? cell->threshold : 0;
        if (h.levelText) h.levelText->text = std::to_string(h.level);
        if (h.nextText) h.nextText->text = std::to_string(h.level + 1);
        if (h.slider) {
            // The limits go in before the value, so that it is measured against this cell's range
            // and not that of the level shown before.
            h.slider->SetMinValue(0.0f);
            h.slider->SetMaxValue(static_cast<float>(top));
            h.slider->SetValueWithoutNotify(value);
        }
        if (h.progressText)
            h.progressText->text = std::to_string(static_cast<int>(value)) + " / " + std::to_string(top);
    }
}

void BossCompetitionManager::RefreshRedMark() {
    bool any = false;
    for (const auto& ref : dominanceLevelScripts)
        if (const DominanceLevelScript* cell = ref.get();
            cell && cell->isRewardUnlocked && !cell->isRewardCollected)
            any = true;
    Show(redMark, any);
}

void BossCompetitionManager::BoostBossIfItsTime() {
    if (!IsBossCompetitionActive() || broken_) return;
    const engine::DateTime now = engine::Clock::Now();
    // The lower hour is included and the upper one is not: limits of 10 and 12 would allow 10:00
    // to 11:59.
    if (now.Hour() < bossBoostTimeMin || now.Hour() >= bossBoostTimeMax) return;
    const std::string today = now.ToString("yyyy-MM-dd");
    if (PlayerPrefs::GetString(BossGetCreditsDateKey, "") == today) return;
    // Stored before the bonus, so a stop in between loses the day's boost instead of granting it
    // twice.
    PlayerPrefs::SetString(BossGetCreditsDateKey, today);
    PlayerPrefs::Save();
    const DominanceLevelScript* cell = Cell(std::clamp(bossDomLevel - 1, 0, CellCount() - 1));
    const int threshold = cell ? cell->threshold : 0;
    // The bonus lies between about 30% and 60% of the cell's threshold: 15 and 30 for a threshold
    // of 50. A missing cell or a tiny threshold can make both ends equal, and then the low end is
    // taken without a draw.
    const int low = engine::Mathf::RoundToInt(static_cast<float>(threshold) * 0.3f);
    const int high = engine::Mathf::RoundToInt(static_cast<float>(threshold) * 0.6f);
    const int bonus = low >= high ? low : engine::Random::Range(low, high);
    // Read from the prefs, because Start calls this before RecalculateBoss has loaded the member.
    bossDomCreditsAccumulated = PlayerPrefs::GetInt(BossDomCreditsKey, 0) + bonus;
    PlayerPrefs::SetInt(BossDomLevelKey, bossDomLevel);
    // Has to be stored before UpdateValues, as RecalculateBoss reads the credits back from the
    // prefs and would otherwise drop the bonus.
    PlayerPrefs::SetInt(BossDomCreditsKey, bossDomCreditsAccumulated);
    PlayerPrefs::Save();
    UpdateValues();
}

// Even levels stand for gems and odd ones for cash. RecalculatePlayer and ClaimAllUnlockedRewards
// apply the same parity in their reports, so the rule has to change in all three together.
void BossCompetitionManager::SetRewardsType() {
    for (const auto& ref : dominanceLevelScripts)
        if (DominanceLevelScript* cell = ref.get()) cell->SetRewardType(cell->level % 2 == 0);
}

void BossCompetitionManager::ClaimAllUnlockedRewards() {
    int gems = 0;
    int cash = 0;
    bool claimed = false;
    for (const auto& ref : dominanceLevelScripts) {
        DominanceLevelScript* cell = ref.get();
        if (!cell || !cell->isRewardUnlocked || cell->isRewardCollected) continue;
        cell->_ClaimReward();
        gems += cell->gemsRewardAmount;
        cash += cell->cashRewardAmount;
        claimed = true;
    }
    // The currency of the next level; at or past the top, the last level's.
    const int next = std::min(charDomLevel + 1, CellCount());
    const bool cashSummary = next % 2 == 1;
    const CurrencyType currency = cashSummary ? EconomicManager::GetCashType() : CurrencyType::gems;
    const int sum = cashSummary ? cash : gems;
    // A flag decides this, not the sum, because a claim may have added nothing to the one currency
    // reported.
    if (claimed) {
        AnalyticController::BossPVPuiFull(charDomLevel, bossDomLevel, CurrencyTypeName(currency), sum);
        AnalyticController::IncomeTransaction(currency, sum, TransactionCategories::bossPVP,
                                              TransactionSources::None, SourceType::Optional, 1, 0,
                                              CurrencyType::greenCash);
    } else {
        AnalyticController::BossPVPui(charDomLevel, bossDomLevel);
    }
}

// ---- panel ----

void BossCompetitionManager::_OpenBossCompetitionUI_Automatic() {
    if (broken_) return;
    SoundManager::Play(&SoundManager::bonus);
    GUIManager::Haptic();
    StartCoroutine(AutomaticOpening());
}

engine::Sequence BossCompetitionManager::AutomaticOpening() {
    co_await engine::Seconds(0.2f);
    Show(bossCompUI, true);
    if (engine::Animator* anim = bossCompAnim.get()) anim->Play("Pop");
    // Marked as shown before the tutorial's delay begins, so it starts at most once.
    if (!PlayerPrefs::HasKey(TutorialKey)) {
        SetStored(TutorialKey, 1);
        StartCoroutine(OnboardingSequence());
    }
    // Has to precede the calls below: CheckToOpenBossCompetition shows the button only when this
    // key exists, and RecalculateBoss needs it to set up the boss.
    if (!PlayerPrefs::HasKey(EnabledBossCompetitionButtonKey)) SetStored(EnabledBossCompetitionButtonKey, 1);
    SetRewardsType();
    CheckToOpenBossCompetition();
    UpdateValues();
    StartCoroutine(DelayedRecalculation());
    _ScrollToCurrentLevel();
    AnalyticController::PopupAction(OfferType::bossPVP, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::open);
}

// A second pass shortly after the panel opens. With credits unchanged there are no new points, so
// it refreshes the display without another gain for the boss.
engine::Sequence BossCompetitionManager::DelayedRecalculation() {
    co_await engine::Seconds(0.1f);
    UpdateValues();
}

engine::Sequence BossCompetitionManager::OnboardingSequence() {
    co_await engine::Seconds(0.6f);
    _ShowOnboardingUI();
}

void BossCompetitionManager::_ShowOnboardingUI() {
    Show(bossOnboardingUI, true);
    if (engine::Animator* anim = bossOnboardingAnim.get()) anim->Play("Pop");
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::buttonClick);
    SoundManager::Play(&SoundManager::bonus, true);
}

void BossCompetitionManager::_CloseOnboardingUI() {
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    Show(bossOnboardingUI, false);
}

void BossCompetitionManager::_OpenBossCompetitionUI_OnClick() {
    if (broken_) return;
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    Show(bossCompUI, true);
    if (engine::Animator* anim = bossCompAnim.get()) anim->Play("Pop");
    SetRewardsType();
    CheckToOpenBossCompetition();
    // A click does not update the values at once, as the automatic opening does; they are
    // refreshed by this delayed pass.
    StartCoroutine(DelayedRecalculation());
    _ScrollToCurrentLevel();
    AnalyticController::PopupAction(OfferType::bossPVP, PopupOpenType::requiredClick, PopupEntryPoint::mainUI,
                                    PopupActionType::open);
}

void BossCompetitionManager::_CloseBossCompetitionUI() {
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    // Claims come before the red mark is refreshed, since the mark depends on which rewards are
    // still uncollected.
    ClaimAllUnlockedRewards();
    RefreshRedMark();
    Show(bossCompUI, false);
    AnalyticController::PopupAction(OfferType::bossPVP, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

void BossCompetitionManager::_ScrollToCurrentLevel() {
    const DominanceLevelScript* target = Cell(std::clamp(charDomLevel - 1, 0, CellCount() - 1));
    // One scroll at a time: a request made during a running scroll is dropped, not queued.
    if (lerp || !target || !target->myRectTransform) return;
    const engine::RectTransform& rect = *target->myRectTransform;
    // Cells lower in the list have a more negative y, so the sign is turned to move the content
    // up. The target stops one and a half cell heights short: y = -400 and height 100 give 250.
    StartCoroutine(ScrollSequence(-(rect.localPosition().y + 1.5f * rect.rect().height)));
}

engine::Sequence BossCompetitionManager::ScrollSequence(float targetHeight) {
    // Set before the wait, so a second request during the delay is refused as well.
    lerp = true;
    co_await engine::Seconds(0.1f);
    targetHeight_ = targetHeight;
    // Brings the layout up to date before the content's position is read.
    engine::Canvas::ForceUpdateCanvases();
    t = 0.0f;
    while (true) {
        engine::ScrollRect* view = scrollRect.get();
        engine::RectTransform* content = view ? view->content.get() : nullptr;
        if (!content) break;
        // t keeps growing and is applied to the distance still left, so the scroll speeds up and
        // then settles. With 0.1 s frames and 100 units to go, t = 0.15 leaves 85 and t = 0.3
        // leaves 59.5. Once t reaches 1, after about two thirds of a second, the step covers the
        // whole rest, so the loop ends.
        t += 1.5f * engine::Time::deltaTime;
        engine::Vector3 p = content->localPosition();
        p.y += (targetHeight_ - p.y) * std::clamp(t, 0.0f, 1.0f);
        p.z = 0.0f;
        content->SetLocalPosition(p);
        if (std::fabs(p.y - targetHeight_) <= 1.0f) break;
        co_await engine::NextFrame();
    }
    t = 0.0f;
    // Also reached when the scroll view or its content is gone, so that a later scroll can start.
    lerp = false;
}
