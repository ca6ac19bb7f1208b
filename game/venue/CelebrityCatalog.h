#pragma once
// The celebrity card catalogue: pages of cards that open by a won signing visit (rare ones also for
// gems), page rewards and a total gem reward paid once, the window with its tabs and sliders, and
// the heads-up notices of a celebrity's arrival and departure. The catalogue is shared by every
// cinema, so its keys carry no level suffix.

#include "game/state/ISavable.h"
#include "game/venue/CelebritiesPage.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
} // namespace engine
class CashDependObject;
class CelebritiesTabs;
class UniversalProjectile;

class CelebrityCatalog : public engine::Behaviour, public ISavable {
public:
    // The last catalogue created wins.
    static inline engine::Ref<CelebrityCatalog> instance;

    static constexpr const char* pref_btnCatalogLockedState = "celebrityCatalogBtnInactive";
    static constexpr const char* pref_btnCatalogActive = "celebrityCatalogBtnNormal";
    std::string pref = "celebrityCatalogNew";
    std::string pref_isActive = "celebrityCatalogNewIsActive";
    std::string pref_totalRewardTaken = "celebrityCatalogTotalRewardTaken";
    std::string CelebrityFirstOpenedPref = "celebrity_first_opened";

    // ---- level data ----
    bool isActive = false; // unlocked for the player
    bool logs = false;
    std::vector<CelebritiesPage> celebritiesPages;
    int32_t curPage = 0;
    engine::Ref<CelebritiesTabs> tabs;
    engine::Ref<engine::GameObject> catalogBtn, catalogBtnLocked, buttonRedSign;
    engine::Ref<engine::GameObject> celebrityArrivedIcon;
    engine::Ref<engine::Image> celebrityPreviewIcon;
    engine::Ref<engine::Text> celebrityTimeComing, celebrityGoneTimer; // their parents are the holders
    engine::Ref<engine::Image> celebrityGoneCircle;
    engine::Ref<engine::Animator> celebrityOpenedIcon;
    engine::Ref<engine::Slider> pageProgressSlider, totalProgressSlider;
    engine::Ref<engine::Text> pageProgressText, totalProgressText;
    engine::Ref<engine::Button> pageRewardButtonClaim, totalRewardButtonClaim;
    engine::Ref<CashDependObject> cashDependObject;
    engine::Ref<UniversalProjectile> dominanceProjectiles, totalRewardFlyingProjectiles;
    int32_t totalRewardGems = 0;
    engine::Ref<engine::GameObject> celebrityPanel;
    engine::Ref<engine::GameObject> celebrityUIPrefab; // the card template
    engine::Ref<engine::GameObject> catalogWarningUI, onboardingUI;
    int32_t amountMultiplier = 2; // film tickets per gem in an event level's spend report

    // ---- state ----
    bool isTotalRewardTaken = false;
    bool isTotalRewardReady = false;
    bool isInit = false;
    engine::Ref<CelebrityData> newOpenedCelebrity;

    // ---- used by the arrival and the signing event ----
    // Every card's celebrity, page by page in page order.
    std::vector<CelebrityData*> GetAllCelebrities() const;
    void CelebritySpawned(CelebrityData* newCelebrity);
    void SetTimerCelebrityCome(float seconds);
    void CelebrityStartSign();
    void CelebrityGone();
    // Fills the leave circle to seconds / total (empty for a total of 0 or less).
    void SetTimerCelebrityExit(float seconds, float total);
    // A signing visit closed. 4.5 s later the locked button shows (while locked) and "celeb_cat_tut"
    // triggers; a won visit of an unlocked catalogue opens the card.
    void OpenCelebrity(CelebrityData* newCelebrity, bool isWin);
    // A closed rare card bought (its price already taken).
    void UnlockCelebrity(CelebrityData* data);
    // Whether the catalogue button, normal or locked, has been shown.
    static bool IsCelebrityOpen();
    // The data wipe: every card closed, every page unfinished and unpaid.
    void LockAll();

    // ---- claims (bound to the claim buttons at start) ----
    // Pays the current page's rewards once; nothing for an unfinished or paid page.
    void TakePageReward();
    // Pays totalRewardGems once, when every page is finished; nothing otherwise.
    void TakeTotalReward();

    // ---- handlers bound in level data ----
    void _OpenCatalog();
    void _CloseCatalog();
    // 0 <= index < page count; other values are logged and ignored.
    void _ShowPage(int index);
    void _ShowOnboardingUIOnInfoBtn();
    void _ShowOnboardingUI();
    void _CloseOnboardingUI();
    void _ShowCatalogWarningUI();
    void _CloseCatalogWarningUI();
    void _ShowCelebrityCatalogButton();
    void _UnlockCelebrityButton();

    // ---- developer tools ----
    void OpenAll();
    void OpenNext();
    void LockAllPage();

    void OpenCatalog(bool automaticOpen);
    void InitUI();
    void UpdateUI();
    // Open cards of page `index` (all pages for nullopt), and card counts.
    int OpenCount(std::optional<int> index = std::nullopt) const;
    int CardCount(std::optional<int> index = std::nullopt) const;
    // The first page holding `data`, or -1.
    int PageOf(const CelebrityData* data) const;

    void AddToSavables() override;
    void Save() override;
    // An unreadable record or one of the wrong shape is logged and leaves the cards as they are.
    void Load() override;
    void ResetSave() override;

    void Awake() override;
    void Start() override;

private:
    void DelayCatalogTut();
    void OnboardingAfterDelay();
    void ReportItem(const CelebrityData& data) const;
    CelebrityUI* CardOf(const CelebrityData* data) const;
    void Log(const std::string& line) const;
    bool registered_ = false;
};
