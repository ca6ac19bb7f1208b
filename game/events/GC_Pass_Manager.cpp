/*
 * Runs a collectibles season in a level: it picks the event, keeps the pass level and token
 * counts, and tears everything down when time is up. Init waits for a delay, then StartSequence
 * chooses the event, loads saved progress and starts it. Parts convert into items, an item is
 * spent for a token, and tokens buy pass levels in CheckAndUpdateLevel. The event key and the
 * currency types come from GCDataCurrent, so it must be set before progress is read and cleared
 * only after progress is reset. The timer tick can end the season through ShowTimer.
 */
#include "game/events/GC_Pass_Manager.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/Leaderboard.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/player/SoftBag.h"
#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/TabButton.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

CurrencyType TypeOf(const engine::Ref<CurrencyData>& currency) {
    const CurrencyData* data = currency.get();
    return data ? data->type : CurrencyType::None;
}

// Also empties the reference, because StartEvent creates an area or item only where the reference
// is empty.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* go = object.get()) engine::Object::Destroy(go);
    object = {};
}

// Joins one or two numbers with their translated unit texts; a secondText of 0 leaves the second
// part out. With firstTwoDigits false, 2 and 5 print as "2" and "05", each followed by its unit.
std::string TimerText(int first, int firstText, int second, int secondText, bool firstTwoDigits) {
    char text[32];
    std::snprintf(text, sizeof text, firstTwoDigits ? "%02d" : "%01d", first);
    std::string out = text + Locale::TranslatedText(firstText);
    if (secondText == 0) return out;
    std::snprintf(text, sizeof text, "%02d", second);
    return out + " " + text + Locale::TranslatedText(secondText);
}

} // namespace

// ---- level start ----

void GC_Pass_Manager::Awake() {
    // With LastWins, the manager that awakes last becomes the shared instance.
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void GC_Pass_Manager::Start() {
    // A single late check in case no season has started by then; after that, changes of the task
    // number drive CheckTask.
    Invoke(&GC_Pass_Manager::OneShotTaskCheck, 60.0f);
    InvokeRepeating(&GC_Pass_Manager::SeasonTimerTick, 1.0f, 1.0f);
}

void GC_Pass_Manager::OnDisable() {
    StopReopenNotice();
}

void GC_Pass_Manager::OnDestroy() {
    // Uses the remembered owner, not the current TaskUIManager instance, because the listener id
    // belongs to the manager that issued it.
    if (TaskUIManager* tasks = taskListenerOwner_.get())
        tasks->OnTaskNumberChanged.RemoveListener(taskListener_);
    taskListener_ = 0;
    StopTabNotice();
}

void GC_Pass_Manager::OneShotTaskCheck() {
    if (taskCheckDone_) return;
    taskCheckDone_ = true;
    CheckTask(0);
}

void GC_Pass_Manager::SeasonTimerTick() {
    // Runs only while the start button is visible and an event is current. ShowTimer can stop the
    // season, so this tick does more than refresh a label.
    const engine::Button* button = _startEventButton.get();
    if (button && button->gameObject().activeInHierarchy() && GCDataCurrent) ShowTimer();
}

// ---- keys and queries ----

std::string GC_Pass_Manager::MainEventKey() const {
    // GC_Data_Holder builds the same text, which lets both classes find the same saved progress. A
    // change here must be made there too.
    const GC_Data* data = GCDataCurrent.get();
    return "GC_EVENT_" + ToString(data ? data->eventName : GC_EventNames::None);
}

bool GC_Pass_Manager::IsGC_PassPremiumPurchased() const {
    return GCDataCurrent && engine::PlayerPrefs::HasKey(GC_PassPremium());
}

bool GC_Pass_Manager::IsGcEventReady() const {
    return GCDataCurrent.get() != nullptr;
}

CurrencyType GC_Pass_Manager::ItemType() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    return pass ? TypeOf(pass->item) : CurrencyType::None;
}

CurrencyType GC_Pass_Manager::PartType() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    return pass ? TypeOf(pass->part) : CurrencyType::None;
}

CurrencyType GC_Pass_Manager::TokenType() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    return pass ? TypeOf(pass->token) : CurrencyType::None;
}

int GC_Pass_Manager::RequiredParts() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    return pass ? pass->neededPartsPerItem : 0;
}

bool GC_Pass_Manager::IsEnoughItems() const {
    return GCDataCurrent && EconomicManager::IsEnoughCurrency(ItemType(), 1);
}

bool GC_Pass_Manager::IsMaxLevel() const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    return pass && _currentLevel == pass->GetLevelCount() - 1;
}

float GC_Pass_Manager::InterpolatedSpeed() const {
    const GC_Data* data = GCDataCurrent.get();
    if (!data) return 0.0f;
    const PlayerController* player = PlayerController::instance.get();
    const PlayerStats* stats = player ? player->playerStats.get() : nullptr;
    // Prefers the speed from the player's stats, then the controller's own moveSpeed, and 0 when
    // there is no player.
    const float speed = stats ? stats->speed : (player ? player->moveSpeed : 0.0f);
    return data->InterpolatedSpeed(cumulativeTokens, speed);
}

// The price of leaving a level. With rows costing 5, 8 and 12, level 0 gives 5 and level 1 gives
// 8, while level 2, the last row, gives 0 because no further row follows it. A negative level is
// charged as the first row.
int GC_Pass_Manager::GetTokensRequiredForLevel(int levelIndex) const {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass || pass->GetLevelCount() == 0) return 0;
    if (levelIndex < 0) return pass->coreList.front().neededTokens;
    if (levelIndex < pass->GetLevelCount() - 1)
        return pass->coreList[static_cast<size_t>(levelIndex)].neededTokens;
    return 0;
}

// ---- analytics ----

void GC_Pass_Manager::Income(CurrencyType type, int amount, const AnalyticsArg& source) const {
    // A transaction without a current event is still reported, under "LO_None".
    const GC_Data* data = GCDataCurrent.get();
    AnalyticController::IncomeTransaction(type, amount,
                                          data ? data->EventNameForAnalytics() : std::string("LO_None"),
                                          source, SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

void GC_Pass_Manager::Spend(CurrencyType type, int amount, const AnalyticsArg& source) const {
    const GC_Data* data = GCDataCurrent.get();
    AnalyticController::SpentTransaction(type, amount,
                                         data ? data->EventNameForAnalytics() : std::string("LO_None"),
                                         source, SourceType::Optional, TransactionSources::UI, -1);
}

void GC_Pass_Manager::ReportProgress() const {
    const GC_Data* data = GCDataCurrent.get();
    if (!data) return;
    AnalyticController::LiveOpsProgress(static_cast<int>(data->eventName), data->EventNameForAnalytics(),
                                        _currentLevel, cumulativeTokens,
                                        engine::PlayerPrefs::HasKey(GC_PassPremium()));
}

void GC_Pass_Manager::LiveOpsStarted() const {
    const GC_Data* data = GCDataCurrent.get();
    // Once the preview key exists the start is no longer reported, so coming back to a season
    // already previewed adds no second start.
    if (!data || engine::PlayerPrefs::HasKey(GC_Preview_Save())) return;
    AnalyticController::LiveOpsStarted(static_cast<int>(data->eventName), data->EventNameForAnalytics(),
                                       std::max(1, _minTaskCount));
}

void GC_Pass_Manager::SetRedSign(bool shown) const {
    if (engine::GameObject* sign = eventButtonRedSign.get()) sign->SetActive(shown);
}

// ---- economy ----

void GC_Pass_Manager::AddItem(int amount, TransactionSources source, bool /*isHide*/) {
    const GC_Data* data = GCDataCurrent.get();
    // Null covers three cases: no event, an event without a pass, and a pass without an item
    // currency. In each of them the amount is only logged.
    const CurrencyData* item = data ? data->ItemCurrency() : nullptr;
    if (!item) {
        engine::Debug::LogWarning("GC_Pass_Manager: no collectibles event runs; " + std::to_string(amount) +
                                  " event items not credited");
        return;
    }
    OnItemsCountChanged.Invoke();
    EconomicManager::AddCurrency(item->type, amount);
    Income(item->type, amount, AnalyticsArg(source));
    SaveResources();
}

void GC_Pass_Manager::AddPart(int count, const AnalyticsArg& source, bool isHide) {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass || !pass->part) return;
    const CurrencyType part = PartType();
    EconomicManager::AddCurrency(part, count);
    Income(part, count, source);
    UpdatePartsProgressDisplay();
    // Refreshes the display a second time after 0.75 seconds, in addition to the immediate update
    // above.
    Invoke(&GC_Pass_Manager::RefreshPartsDisplay, 0.75f);
    // A requirement of 0 turns conversion off. The requirement is taken at most once per call:
    // with 30 required, a balance of 70 drops to 40 and the rest waits for the next call.
    const int required = RequiredParts();
    if (required > 0 && EconomicManager::TryTake(part, required)) {
        Spend(part, required, AnalyticsArg(ItemType()));
        AddItem(count, TransactionSources::UI, isHide);
    }
    SaveResources();
}

// Trades one item for one token. The checks come before the debit, so a call that cannot earn a
// token costs no item.
void GC_Pass_Manager::AddToken() {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass || !pass->item || !pass->token) {
        engine::Debug::LogWarning("GC_Pass_Manager: no collectibles event runs; no token earned");
        return;
    }
    const CurrencyType item = ItemType();
    const CurrencyType token = TokenType();
    // On the last row tokens buy nothing more, so earning stops there: a pass of ten rows stops at
    // level 9.
    if (!EconomicManager::IsEnoughCurrency(item, 1) || _currentLevel >= pass->GetLevelCount() - 1) return;
    if (!EconomicManager::TryTake(item, 1)) return;
    Spend(item, 1, AnalyticsArg(TransactionSources::gcKids));
    EconomicManager::AddCurrency(token, 1);
    Income(token, 1, AnalyticsArg(TransactionSources::gcKids));
    // Only lights the sign when the balance covers the current level; the level itself is raised
    // in CheckAndUpdateLevel.
    if (EconomicManager::GetBalanceByType(token) >= GetTokensRequiredForLevel(_currentLevel))
        SetRedSign(true);
    // Counts tokens earned over the season. Buying a level lowers the token balance but not this
    // number, which is why the target speed is based on it.
    cumulativeTokens += 1;
    SaveResources();
}

void GC_Pass_Manager::AddTokens(int count) {
    // Goes one token at a time so that each one passes the item and level checks; once the items
    // run out, the remaining turns change nothing.
    for (int i = 0; i < count; ++i)
        AddToken();
}

// Raises the pass by one level at most and says whether it did. With prices 5 and 8 and a balance
// of 7 at level 0, it moves to level 1, takes 5 and leaves 2. In debug mode the level rises
// without the balance check and without taking tokens.
bool GC_Pass_Manager::CheckAndUpdateLevel(bool debug) {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass) return false;
    const CurrencyType token = TokenType();
    // Read before the level changes, because the debit further down must use the price of the
    // level being left.
    const int amount = GetTokensRequiredForLevel(_currentLevel);
    if (EconomicManager::GetBalanceByType(token) < amount && !debug) return false;
    // The level may equal the row count: a row can be claimed only while its number is below the
    // current level, so the last row needs that extra step.
    if (_currentLevel >= pass->GetLevelCount()) return false;
    SetRedSign(true);
    _currentLevel += 1;
    for (const engine::Ref<GC_Pass_Tab>& ref : _gcPassTabs) {
        GC_Pass_Tab* tab = ref.get();
        // Picks the row just completed: when the level goes from 2 to 3, that is the tab numbered
        // 2.
        if (!tab || tab->_level + 1 != _currentLevel) continue;
        // The premium cell is replaced by null unless the tab is marked paid, so its button stays
        // as it is.
        for (GC_Pass_Button* cell :
             {tab->_gcPassButtonFree.get(), tab->paid ? tab->_gcPassButtonPaid.get() : nullptr}) {
            engine::Button* button = cell ? cell->RewardButton() : nullptr;
            if (!button) continue;
            button->interactable = true;
            button->gameObject().SetActive(true);
        }
    }
    ReportProgress();
    if (!debug && EconomicManager::TryTake(token, amount))
        Spend(token, amount, AnalyticsArg(TransactionSources::gcEvent));
    UpdateSliderCoverPosition();
    UpdateTabsUi();
    _ScrollToCurrentLevel();
    UpdateProgressDisplay();
    // Saved after the debit, so that the stored level and the stored balance belong together.
    SaveResources();
    return true;
}

// Plays the level-ups one after another, filling the bar before each step. The caller's token
// count decides only the first round; after that the real balance is read again.
engine::Sequence GC_Pass_Manager::ProcessLevelUps(int initialTokens) {
    int tokens = initialTokens;
    // The event is tested on each round because the season can stop during a wait.
    while (GCDataCurrent && tokens >= GetTokensRequiredForLevel(_currentLevel)) {
        const int required = GetTokensRequiredForLevel(_currentLevel);
        if (GC_Pass_Slider* bar = _gcPassSliderLevel.get())
            bar->SmoothUpdateSlider(static_cast<float>(required), 0.5f, nullptr);
        co_await engine::Seconds(0.5f); // the level bar fills to the requirement
        // Also what ends the loop at the end of the table, where the required count is 0 and the
        // loop condition alone would keep holding.
        if (!CheckAndUpdateLevel(false)) break;
        // The bar is fetched again after the wait instead of being kept, since it may have been
        // destroyed in the meantime.
        if (GC_Pass_Slider* bar = _gcPassSliderLevel.get()) {
            GC_Pass_SliderData reset;
            reset.maxProgress = GetTokensRequiredForLevel(_currentLevel);
            reset.secondProgress = _currentLevel + 1;
            bar->UpdateSlider(reset, 0.5f, nullptr);
        }
        tokens = EconomicManager::GetBalanceByType(TokenType());
    }
    if (tokens > 0) {
        if (GC_Pass_Slider* bar = _gcPassSliderLevel.get())
            bar->SmoothUpdateSlider(static_cast<float>(tokens), 0.5f, nullptr);
        co_await engine::Seconds(0.5f); // the bar fills to what is left
    }
    UpdateTabsUi();
    _ScrollToCurrentLevel();
    if (tokens <= 0) SetRedSign(false);
}

// Invoke needs a method without parameters, and a default argument does not count through a member
// pointer, so this wrapper stands in for UpdatePartsProgressDisplay.
void GC_Pass_Manager::RefreshPartsDisplay() {
    UpdatePartsProgressDisplay();
}

void GC_Pass_Manager::UpdatePartsProgressDisplay(bool /*showPlayerSlider*/) {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass) return;
    GC_Pass_SliderData slider;
    if (const CurrencyData* part = pass->part.get()) slider.firstSprite = part->ProjectileIcon();
    if (const CurrencyData* item = pass->item.get()) slider.secondSprite = item->ProjectileIcon();
    slider.currentProgress = EconomicManager::GetBalanceByType(PartType());
    slider.maxProgress = RequiredParts();
    if (GC_Pass_Slider* bar = _gcPassSliderParts.get()) bar->Init(slider);
    // Listeners get the same data as the bar, and they get it even when the level has no parts
    // bar.
    OnPartsCountChanged.Invoke(slider);
}

void GC_Pass_Manager::UpdateProgressDisplay() {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    // True on the last row only, where the required count is 0 and gives the bar no target to fill
    // towards.
    if (!pass || _currentLevel + 1 != pass->GetLevelCount()) return;
    if (GC_Pass_Slider* bar = _gcPassSliderLevel.get()) bar->SetMax();
}

void GC_Pass_Manager::SaveResources() const {
    EconomicManager::Save();
    // Writing this key has a second effect: its presence marks the season as joined, and
    // IsEventActive then keeps the season running through the closing period.
    engine::PlayerPrefs::SetInt(LevelEventName(), _currentLevel);
    engine::PlayerPrefs::SetInt(GC_Cumulative_Tokens(), cumulativeTokens);
}

// Restores progress and then rebuilds the displays, in that order, because the sliders and windows
// depend on the loaded level.
void GC_Pass_Manager::LoadResources() {
    EconomicManager::Load();
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    const int count = pass ? pass->GetLevelCount() : 0;
    const int level = engine::PlayerPrefs::GetInt(LevelEventName(), 0);
    if (level < 0 || level > count) {
        engine::Debug::LogError("GC_Pass_Manager: stored " + LevelEventName() + " " + std::to_string(level) +
                                " is outside 0.." + std::to_string(count) + "; the pass level is kept at " +
                                std::to_string(std::clamp(level, 0, count)));
    }
    // The upper bound includes the row count itself, meaning that all rows are done. With ten
    // rows, a stored 14 becomes 10 and a stored -3 becomes 0.
    _currentLevel = std::clamp(level, 0, count);
    const int tokens = engine::PlayerPrefs::GetInt(GC_Cumulative_Tokens(), 0);
    if (tokens < 0) {
        engine::Debug::LogError("GC_Pass_Manager: stored " + GC_Cumulative_Tokens() + " " +
                                std::to_string(tokens) + " is negative; 0 is used");
    }
    cumulativeTokens = std::max(tokens, 0);
    InitLevelSlider();
    InitOverlayUI();
    InitAllWindow();
    UpdateProgressDisplay();
    UpdatePartsProgressDisplay();
}

// ---- lifecycle ----

void GC_Pass_Manager::Init() {
    // A second call during the delay restarts the wait, so two start sequences never run side by
    // side.
    if (startSequenceRunning_) StopCoroutine(startSequence_);
    startSequenceRunning_ = true;
    startSequence_ = StartCoroutine(StartSequence());
}

engine::Sequence GC_Pass_Manager::StartSequence() {
    co_await engine::Seconds(_delayBeforeSpawnInSeconds);
    // Cleared right after the only wait; the rest runs without a pause, so there is nothing left
    // for Init to cancel.
    startSequenceRunning_ = false;
    _playerController = PlayerController::instance;
    _taskUiManager = TaskUIManager::instance;
    // Registers once per TaskUIManager. StartSequence can run several times, and without the owner
    // check each run would add another listener.
    if (TaskUIManager* tasks = _taskUiManager.get(); tasks && taskListenerOwner_.get() != tasks) {
        if (TaskUIManager* old = taskListenerOwner_.get())
            old->OnTaskNumberChanged.RemoveListener(taskListener_);
        // The listener holds a reference that is checked on each call, so it does nothing once
        // this manager is gone.
        engine::Ref<GC_Pass_Manager> self(this);
        taskListener_ = tasks->OnTaskNumberChanged.AddListener([self](int task) {
            if (GC_Pass_Manager* pass = self.get()) pass->CheckTask(task);
        });
        taskListenerOwner_ = _taskUiManager;
    }
    if (PlayerController* player = _playerController.get())
        _playerPosition =
            player->myTransform ? player->myTransform : engine::Ref<engine::Transform>(&player->transform());
    // Ends without a season, but the listener stays attached, so a later task number can trigger
    // Init again.
    if (!IsEventReady()) co_return;
    InitButtons();
    if (_leaderboard) _leaderboard->Init();
    // Must precede StartEvent, which decides from the loaded level whether the catching objects
    // are needed.
    LoadResources();
    StartEvent();
    DisableVisuals();
    CheckAndUpdateLevel(false);
    UpdatePartsProgressDisplay();
    LiveOpsStarted();
    if (IsGC_PassPremiumPurchased()) RemoveBuyButton();
    AnalyticController::Session_started(true);
}

void GC_Pass_Manager::CheckTask(int /*currentTask*/) {
    // Ignores the argument and reads the live number, which is why OneShotTaskCheck can pass 0.
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    if (task >= _minTaskCount && !GCDataCurrent) Init();
}

// Makes the first listed event that is dated, unlocked and active the current one. Unlike the
// picker in GC_Data_Holder, it also erases the progress of undated events it passes on the way, so
// it is not a plain query.
bool GC_Pass_Manager::IsEventReady() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    for (const engine::Ref<GC_Data>& ref : _gcData) {
        GC_Data* data = ref.get();
        if (!data) continue;
        // Set before the checks because IsEventActive and ResetEventProgress both work on the
        // current event.
        GCDataCurrent = ref;
        const bool dated = data->IsEventDate();
        const bool unlocked =
            data->IsForceEnableEvent() || PrestigeLevelManager::IsPrestige() || task >= _minTaskCount;
        if (dated && unlocked && IsEventActive()) {
            // Kept for ShowTimer, which counts down to the end of this window without choosing a
            // schedule again.
            _currentSchedule = data->GetCurrentSchedule();
            OnDataReady.Invoke(data);
            engine::Debug::Log("<color=green>GCData=" + data->name() + "</color>");
            return true;
        }
        // Only a season out of its dates is over. One that merely does not run in this cinema
        // (a lower task number here) or is closing keeps its progress: a joined season and a
        // bought premium pass must survive a visit to another cinema.
        if (!dated) ResetEventProgress();
        GCDataCurrent = {};
    }
    return false;
}

bool GC_Pass_Manager::IsEventActive() const {
    const GC_Data* data = GCDataCurrent.get();
    if (!data) return false;
    // Nobody joins a season that is closing, but a player with a stored level may finish it. With
    // a closing period of 72 hours and 71 hours left, the result depends on that key alone.
    return !data->IsDeadlinePeriod() || engine::PlayerPrefs::HasKey(LevelEventName());
}

void GC_Pass_Manager::CheckPreview() {
    if (engine::PlayerPrefs::HasKey(GC_Preview_Save())) return;
    OpenPreview();
    _openedFromTutorial = true;
}

void GC_Pass_Manager::StartEvent() {
    // A repeated call must not open the preview or build the objects twice. The flag is set at the
    // very end, so a start that failed for lack of a player can be tried again.
    if (_eventStarted) return;
    CheckPreview();
    if (!_playerPosition) {
        engine::Debug::LogError("Player not found!");
        return;
    }
    if (engine::GameObject* button = eventButton.get()) button->SetActive(true);
    InitTabs();
    // On the last row AddToken earns nothing, so the catch circle, the targets and the shown item
    // are not created.
    if (!IsMaxLevel()) {
        if (!_interactionAreaInstance) CreateInteractionArea();
        const GC_Data* data = GCDataCurrent.get();
        StartTargetCheck(data ? data->delayBeforeSpawnInSeconds : 0.0f);
        if (!_interactionItemInstance) CreateInteractionItem();
    }
    _eventStarted = true;
}

void GC_Pass_Manager::StopEvent() {
    if (engine::GameObject* button = eventButton.get()) button->SetActive(false);
    DestroyObject(_interactionAreaInstance);
    DestroyObject(_targetInstance);
    DestroyObject(_interactionItemInstance);
    if (CurrencyUI* counter = _currencyUI.get()) {
        // The counter is unregistered from the projectile icons before its object is destroyed, so
        // they do not keep a transform that is about to vanish.
        if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
            icons->RemoveCurrencyUI(counter->CurrencyUITransform());
        engine::Object::Destroy(&counter->gameObject());
    }
    _currencyUI = {};
    StopRespawn();
    if (CurrencyDataManager* currencies = CurrencyDataManager::instance.get()) currencies->ClearEventShop();
    // A level without the poster signing has no soft bag block to hide; the rest still runs.
    const CelebrityWorkController* signing = CelebrityWorkController::instance.get();
    if (SoftBag* bag = signing ? signing->GetSoftBag() : nullptr) bag->SetActiveGCBlock(false);
    // Has to run while the event is still current: the event key, the currency types and the
    // claimed rows are all found through it.
    ResetEventProgress();
    _currentLevel = 0;
    GCDataCurrent = {};
    _eventStarted = false;
    // Sent last, so listeners already see a manager without an event.
    OnEventStops.Invoke();
}

// Deletes the saved keys of the current event, its claim marks, leaderboard data and currency
// balances. Of the balances only parts and tokens are reset; items are not in the list.
void GC_Pass_Manager::ResetEventProgress() {
    for (const std::string& key : {LevelEventName(), GC_Tutorial_Save(), GC_Preview_Save(), GC_CamFocus_Tut(),
                                   GC_PassPremium(), GC_Cumulative_Tokens()})
        engine::PlayerPrefs::DeleteKey(key);
    ResetPassPurchases();
    if (Leaderboard* board = _leaderboard.get()) board->ClearLeaderboardData();
    if (const CurrencyDataManager* currencies = CurrencyDataManager::instance.get()) {
        std::vector<CurrencyType> types;
        for (CurrencyType type : {PartType(), TokenType()})
            if (type != CurrencyType::None) types.push_back(type);
        currencies->ResetListCurrencies(types);
    }
    engine::Debug::Log("Event progress has been reset.");
}

void GC_Pass_Manager::ResetPassPurchases() {
    const GC_Data* data = GCDataCurrent.get();
    const GC_Data_Pass* pass = data ? data->GCDataPass() : nullptr;
    if (!pass) return;
    for (const GC_Data_Pass_Core& core : pass->coreList) {
        // Claim keys end in the row's own level number, and CollectUnclaimedRewards builds them
        // from the tab's number. The two must agree, or a claim mark would outlive its season.
        engine::PlayerPrefs::DeleteKey(GC_RewColFree() + std::to_string(core.level));
        engine::PlayerPrefs::DeleteKey(GC_RewColPaid() + std::to_string(core.level));
    }
}

void GC_Pass_Manager::ShowTimer() {
    const engine::TimeSpan left = GC_Data::TimeLeftToEnd(_currentSchedule);
    // Without a started event an expired time only shows as zero; StopEvent runs just for a season
    // that is really under way.
    if (left.TotalSeconds() <= 0.0 && _eventStarted) {
        StopEvent();
        return;
    }
    const engine::TimeSpan shown = left.TotalSeconds() > 0.0 ? left : engine::TimeSpan();
    std::string text;
    // Shows the largest unit that is not zero together with the next smaller one: 1 day 5 hours
    // gives "1" and "05", and 4 hours 7 minutes gives "04" and "07". Under a minute, only seconds
    // appear.
    if (shown.Days() > 0)
        text = TimerText(shown.Days(), 600, shown.Hours(), 339, false);
    else if (shown.Hours() > 0)
        text = TimerText(shown.Hours(), 339, shown.Minutes(), 340, true);
    else if (shown.Minutes() > 0)
        text = TimerText(shown.Minutes(), 340, shown.Seconds(), 341, true);
    else
        text = TimerText(shown.Seconds(), 341, 0, 0, true);
    for (const engine::Ref<engine::Text>& ref : timerTexts)
        if (engine::Text* label = ref.get()) label->SetText(text);
}

// ---- rewards ----

void GC_Pass_Manager::ApplyReward(GC_Reward* reward, int rewardLevel, bool isPaid) {
    // A missing reward and a reward without a currency are treated alike: an error is logged, with
    // no credit and no sound.
    const CurrencyData* currency = reward ? reward->currencyData.get() : nullptr;
    if (!currency) {
        engine::Debug::LogError("Reward or currencyData is null");
        return;
    }
    if (const GC_Data* data = GCDataCurrent.get()) {
        EconomicManager::AddCurrency(currency->type, reward->InterpolateCount());
        AnalyticController::LiveOpsReward(static_cast<int>(data->eventName), data->EventNameForAnalytics(),
                                          reward->InterpolateCount(), currency->type, cumulativeTokens,
                                          _currentLevel, rewardLevel, isPaid);
        Income(currency->type, reward->InterpolateCount(), AnalyticsArg(TransactionSources::gcEvent));
        // The claim key is written at once; the balance must not lag behind it.
        SaveResources();
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// Claims what the player earned but did not collect, by pressing the reward buttons in code. The
// grant therefore comes from the buttons' click handlers, and this method only marks the result.
void GC_Pass_Manager::CollectUnclaimedRewards() {
    if (_gcPassTabs.empty()) return;
    const bool premium = engine::PlayerPrefs::HasKey(GC_PassPremium());
    for (const engine::Ref<GC_Pass_Tab>& ref : _gcPassTabs) {
        GC_Pass_Tab* tab = ref.get();
        if (!tab) continue;
        tab->UpdateUI();
        // Rows below the current level are complete: at level 3 these are rows 0, 1 and 2.
        if (tab->_level >= _currentLevel) continue;
        struct Side {
            // A reference, so that setting it below changes the tab's own flag.
            bool& collected;
            std::string key;
            GC_Pass_Button* cell;
            bool allowed;
        };
        Side sides[] = {
            {tab->isRewardCollectedFree, GC_RewColFree() + std::to_string(tab->_level),
             tab->_gcPassButtonFree.get(), true},
            {tab->isRewardCollectedPaid, GC_RewColPaid() + std::to_string(tab->_level),
             tab->_gcPassButtonPaid.get(), premium},
        };
        for (Side& side : sides) {
            // The flag and the stored key are both consulted; either one is enough to prevent a
            // second grant.
            if (!side.allowed || side.collected || engine::PlayerPrefs::HasKey(side.key)) continue;
            engine::Button* button = side.cell ? side.cell->RewardButton() : nullptr;
            if (button) button->onClick.Invoke();
            engine::PlayerPrefs::SetInt(side.key, 1);
            side.collected = true;
            if (button) {
                button->interactable = false;
                button->gameObject().SetActive(false);
            }
            tab->UpdateUI();
        }
    }
    // One flush after the loop writes all the claim marks together.
    engine::PlayerPrefs::Save();
}

// Swaps the current event and announces it, nothing more: the schedule, the saved progress and the
// scene objects are left as they were.
void GC_Pass_Manager::SetCurrentData(GC_Data* data) {
    if (data) {
        GCDataCurrent = engine::Ref<GC_Data>(data);
        OnDataReady.Invoke(data);
    } else {
        GCDataCurrent = {};
        OnEventStops.Invoke();
    }
}
