/*
 * Keeps the pages of collectable celebrity cards, pays the rewards for finished pages and for the
 * whole collection, and draws the catalogue window. The isOpen and isRewardTaken flags are the
 * source of truth: UpdateUI derives finished pages, buttons and progress from them, so code that
 * changes a flag calls it afterwards. InitUI must have built the cards before they can be shown,
 * which Start and OpenCatalog both ensure. newOpenedCelebrity carries a fresh unlock to the
 * window, where OpenCatalog turns to its page, and closing the window clears it. The catalogue
 * also shows the arrival icon and the timers of the celebrity in the venue, and stores its
 * progress in PlayerPrefs.
 */
#include "game/venue/CelebrityCatalog.h"

#include "game/state/AnalyticController.h"
#include "game/state/CashDependLooks.h"
#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UniversalProjectile.h"
#include "game/venue/CelebritiesTabs.h"
#include "game/venue/CelebrityUI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

using engine::PlayerPrefs;

namespace {

constexpr float kCatalogTutDelay = 4.5f;
constexpr float kOnboardingDelay = 0.6f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    // References from level data may be empty, so callers can pass them on without testing them
    // first.
    if (object) object->SetActive(active);
}

// Takes a pointer to member rather than a clip, so the sound manager is read only after the check
// that it exists.
void Click(SoundManager::Clips SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->*clip);
}

void Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

void PlayPop(const engine::Ref<engine::GameObject>& window) {
    if (!window) return;
    window->SetActive(true);
    if (auto* anim = window->GetComponent<engine::Animator>()) anim->Play("Pop");
}

void Popup(PopupOpenType open, PopupEntryPoint entry, PopupActionType action,
           const std::optional<std::string>& extra = std::nullopt) {
    AnalyticController::PopupAction(OfferType::celebritiesCollection, open, entry, action, extra);
}

// The label holder of a heads-up time text: its parent object, else the label's own object.
engine::GameObject* Holder(engine::Text* label) {
    if (!label) return nullptr;
    engine::Transform* parent = label->transform().parent();
    return parent ? &parent->gameObject() : &label->gameObject();
}

} // namespace

void CelebrityCatalog::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityCatalog::Start() {
    if (!isInit) InitUI();
    // Only the presence of the key counts, not its value; OpenCatalog writes it the first time the
    // window opens.
    SetActive(catalogBtn, PlayerPrefs::HasKey(CelebrityFirstOpenedPref));
    // The listeners hold a Ref and test it on each click, so a click does nothing once that Ref is
    // empty.
    engine::Ref<CelebrityCatalog> self(this);
    if (pageRewardButtonClaim)
        pageRewardButtonClaim->onClick.AddListener([self] {
            if (self) self->TakePageReward();
        });
    if (totalRewardButtonClaim)
        totalRewardButtonClaim->onClick.AddListener([self] {
            if (self) self->TakeTotalReward();
        });
    if (!registered_) {
        registered_ = true;
        AddToSavables();
    }
}

void CelebrityCatalog::Log(const std::string& line) const {
    if (logs) engine::Debug::Log(line);
}

std::vector<CelebrityData*> CelebrityCatalog::GetAllCelebrities() const {
    std::vector<CelebrityData*> all;
    for (const auto& page : celebritiesPages)
        for (const auto& c : page.celebrities)
            if (c) all.push_back(c.get());
    return all;
}

// Without an index all pages are counted. An index outside the list matches no page and yields 0.
int CelebrityCatalog::OpenCount(std::optional<int> index) const {
    int n = 0;
    for (size_t p = 0; p < celebritiesPages.size(); ++p) {
        if (index && static_cast<int>(p) != *index) continue;
        for (const auto& c : celebritiesPages[p].celebrities)
            if (c && c->isOpen) ++n;
    }
    return n;
}

int CelebrityCatalog::CardCount(std::optional<int> index) const {
    int n = 0;
    for (size_t p = 0; p < celebritiesPages.size(); ++p) {
        if (index && static_cast<int>(p) != *index) continue;
        n += static_cast<int>(celebritiesPages[p].celebrities.size());
    }
    return n;
}

// Compares addresses, not ids, and returns the first page holding the object. The result is -1 for
// null or for a celebrity on no page, and callers must test for it before using it as an index.
int CelebrityCatalog::PageOf(const CelebrityData* data) const {
    if (!data) return -1;
    for (size_t p = 0; p < celebritiesPages.size(); ++p)
        for (const auto& c : celebritiesPages[p].celebrities)
            if (c.get() == data) return static_cast<int>(p);
    return -1;
}

// Searches the built cards, so it returns null until InitUI has run, even for a celebrity that is
// on a page.
CelebrityUI* CelebrityCatalog::CardOf(const CelebrityData* data) const {
    for (const auto& page : celebritiesPages)
        for (const auto& card : page.celebritiesUI)
            if (card && card->GetData() == data) return card.get();
    return nullptr;
}

void CelebrityCatalog::InitUI() {
    for (auto& page : celebritiesPages) {
        page.celebritiesUI.clear();
        if (!celebrityUIPrefab) continue;
        for (const auto& celebrity : page.celebrities) {
            if (!celebrity) continue;
            engine::Transform* parent = page.grid ? &page.grid->transform() : nullptr;
            engine::GameObject* copy = engine::Instantiate(*celebrityUIPrefab, parent);
            if (!copy) continue;
            copy->SetActive(true);
            auto* card = copy->GetComponent<CelebrityUI>();
            if (!card) continue;
            // The catalogue is assigned before Init so that the card already has it while it
            // initialises.
            card->catalog = engine::Ref<CelebrityCatalog>(this);
            card->Init(celebrity.get());
            page.celebritiesUI.emplace_back(card);
        }
    }
    // Set even when the prefab is missing, so later openings do not try to build the cards again.
    isInit = true;
    UpdateUI();
}

void CelebrityCatalog::UpdateUI() {
    const int pages = static_cast<int>(celebritiesPages.size());
    // Finished flags are recomputed from scratch before anything else, because the buttons, the
    // tabs and the totals below read them. One locked card is enough to clear the flag; a page
    // without any cards counts as finished.
    for (auto& page : celebritiesPages) {
        page.isFinished = true;
        for (const auto& c : page.celebrities)
            if (c && !c->isOpen) page.isFinished = false;
    }
    const bool pageValid = curPage >= 0 && curPage < pages;
    const CelebritiesPage* current = pageValid ? &celebritiesPages[static_cast<size_t>(curPage)] : nullptr;
    // The claim button speaks for the current page only, while the red sign further down lights up
    // for an unclaimed reward on any page.
    if (pageRewardButtonClaim)
        pageRewardButtonClaim->gameObject().SetActive(current && current->isFinished &&
                                                      !current->isRewardTaken);

    for (int p = 0; p < pages; ++p) {
        auto& page = celebritiesPages[static_cast<size_t>(p)];
        SetActive(page.grid, p == curPage);
        // Cards on other pages are left as they are; _ShowPage calls this method again when the
        // player turns to them.
        if (p != curPage) continue;
        for (const auto& card : page.celebritiesUI) {
            if (!card) continue;
            card->UpdateUI();
            if (newOpenedCelebrity)
                card->TryShowTag(newOpenedCelebrity.get());
            else
                card->HideTag();
        }
    }
    if (tabs) tabs->UpdateUI();

    bool unpaid = false;
    int finished = 0;
    for (const auto& page : celebritiesPages) {
        if (page.isFinished) ++finished;
        if (page.isFinished && !page.isRewardTaken) unpaid = true;
    }
    SetActive(buttonRedSign, unpaid);

    // A page without cards shows 0 of 0 rather than dividing by zero.
    auto fill = [](engine::Slider* slider, engine::Text* text, int open, int count) {
        // The slider runs from 0 to 100: 3 open cards of 12 give 25 and the text "3/12". The cast
        // comes before the division, since integer division would yield 0 for any unfinished page.
        // Setting the value without notification keeps the slider's change listeners from firing
        // on a redraw.
        if (slider)
            slider->SetValueWithoutNotify(count > 0 ? static_cast<float>(open) / count * 100.0f : 0.0f);
        if (text) text->SetText(std::to_string(open) + "/" + std::to_string(count));
    };
    fill(pageProgressSlider.get(), pageProgressText.get(), pageValid ? OpenCount(curPage) : 0,
         pageValid ? CardCount(curPage) : 0);
    fill(totalProgressSlider.get(), totalProgressText.get(), OpenCount(), CardCount());

    // A taken total reward can never become ready again here. Otherwise every page must be
    // finished, though its own reward need not be claimed, and a catalogue with no pages does not
    // count as complete.
    if (isTotalRewardTaken) {
        isTotalRewardReady = false;
    } else {
        isTotalRewardReady = pages > 0 && finished >= pages;
    }
    if (totalRewardButtonClaim) totalRewardButtonClaim->gameObject().SetActive(isTotalRewardReady);
}

void CelebrityCatalog::_ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(celebritiesPages.size())) {
        engine::Debug::LogWarning("[CelebrityCatalog] No page " + std::to_string(index) +
                                  "; the catalogue has " + std::to_string(celebritiesPages.size()) + ".");
        return;
    }
    // The page must change before UpdateUI, which activates the grid of curPage and hides the
    // others; ShowCard below then runs on cards whose grid is already switched on.
    curPage = index;
    UpdateUI();
    // Pages are counted from 0 in code but from 1 in analytics, so index 0 is reported as
    // "selectedPage_1".
    Popup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::selectedPage,
          "selectedPage_" + std::to_string(index + 1));
    for (const auto& card : celebritiesPages[static_cast<size_t>(index)].celebritiesUI)
        if (card) card->ShowCard();
    Haptic();
    Click(&SoundManager::buttonClick);
}

void CelebrityCatalog::_OpenCatalog() {
    // The tutorial step is triggered even while the catalogue is still locked; only the opening
    // itself depends on isActive.
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep("celeb_cat_tut_2");
    if (!isActive) return;
    OpenCatalog(false);
}

void CelebrityCatalog::OpenCatalog(bool automaticOpen) {
    // The opening is reported only when the panel was closed, so this test has to come before the
    // panel is switched on. A second unlock with the window already open therefore adds no open
    // event.
    if (!celebrityPanel || !celebrityPanel->activeSelf())
        Popup(automaticOpen ? PopupOpenType::auto_ : PopupOpenType::requiredClick,
              automaticOpen ? PopupEntryPoint::automatic : PopupEntryPoint::mainUI, PopupActionType::open);
    if (!isInit) InitUI();
    SetActive(celebrityPanel, true);
    Click(&SoundManager::buttonClick);
    Haptic();
    // The first opening leaves a lasting mark, which Start reads to show the button in later
    // sessions.
    if (!PlayerPrefs::HasKey(CelebrityFirstOpenedPref)) {
        PlayerPrefs::SetInt(CelebrityFirstOpenedPref, 1);
        SetActive(catalogBtn, true);
    }
    if (newOpenedCelebrity) {
        // A celebrity no page holds leaves the window on the current page.
        const int page = PageOf(newOpenedCelebrity.get());
        if (page >= 0) _ShowPage(page);
        // The animation follows the page turn, so the card's grid is active by then. CardOf can
        // still return null if no card was built for the celebrity.
        if (CelebrityUI* card = CardOf(newOpenedCelebrity.get())) card->UnlockAnim();
    }
}

void CelebrityCatalog::_CloseCatalog() {
    // Clearing the reference makes later UpdateUI calls hide the tags instead of offering them
    // again.
    newOpenedCelebrity = {};
    SetActive(celebrityPanel, false);
    Click(&SoundManager::buttonClick);
    Haptic();
    // Tags are hidden on all pages here because UpdateUI touches only the cards of the current
    // one.
    for (const auto& page : celebritiesPages)
        for (const auto& card : page.celebritiesUI)
            if (card) card->HideTag();
    Popup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::close);
    int rare = 0, finished = 0;
    for (const auto& page : celebritiesPages) {
        // Relies on the finished flags from the last UpdateUI; they are not recomputed for this
        // report.
        if (page.isFinished) ++finished;
        for (const auto& c : page.celebrities)
            if (c && c->isOpen && c->isRare()) ++rare;
    }
    std::string names;
    if (curPage >= 0 && curPage < static_cast<int>(celebritiesPages.size())) {
        for (const auto& reward : celebritiesPages[static_cast<size_t>(curPage)].rewards) {
            // The comma goes in front of every name but the first, so one reward gives no comma
            // and two give one between them.
            if (!names.empty()) names += ",";
            names += CurrencyTypeName(reward.type);
        }
    }
    AnalyticController::StarCollection(OpenCount(), rare, finished, names);
}

void CelebrityCatalog::DelayCatalogTut() {
    // The locked button is shown only if the catalogue has not been unlocked during the delay.
    if (!isActive) SetActive(catalogBtnLocked, true);
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep("celeb_cat_tut");
}

void CelebrityCatalog::ReportItem(const CelebrityData& data) const {
    // The page is reported counting from 1, so page 0 becomes "page1", and a celebrity on no page
    // gives "null". Both callers set isOpen first, so the OpenCount sent along already includes
    // the new card.
    const int page = PageOf(&data);
    AnalyticController::ItemTransaction(
        "StarCards", data.isRare() ? "StarCard_Special" : "StarCard_regular", data.name, "StarCollection",
        page >= 0 ? "page" + std::to_string(page + 1) : "null", "receive", 1, OpenCount());
}

void CelebrityCatalog::OpenCelebrity(CelebrityData* newCelebrity, bool isWin) {
    // Scheduled ahead of the checks, so the tutorial step follows even when the result was not a
    // win or the catalogue is locked.
    Invoke(&CelebrityCatalog::DelayCatalogTut, kCatalogTutDelay);
    if (!isActive || !isWin || !newCelebrity) return;
    // A celebrity that is already open skips the pop-up window but still passes through the
    // refresh and the item report below, so duplicates are counted in analytics as well.
    if (!newCelebrity->isOpen) {
        if (celebrityOpenedIcon) celebrityOpenedIcon->Play("Pop");
        newCelebrity->isOpen = true;
        // Both isOpen and this reference must be set before OpenCatalog, which redraws the page
        // from the flag and uses the reference to find the page to turn to.
        newOpenedCelebrity = engine::Ref<CelebrityData>(newCelebrity);
        // Before the cards are built this finds nothing; OpenCatalog then builds them and plays
        // the animation itself.
        if (CelebrityUI* card = CardOf(newCelebrity)) card->UnlockAnim();
        OpenCatalog(true);
        if (TutorialManager* tutorial = TutorialManager::Instance.get())
            tutorial->TriggerStep("celeb_cat_tut_2");
    }
    UpdateUI();
    ReportItem(*newCelebrity);
}

// The path for a card opened for a price. It deducts no currency itself, only reports the
// spending, and unlike OpenCelebrity it checks neither isActive nor whether the card was open
// before.
void CelebrityCatalog::UnlockCelebrity(CelebrityData* data) {
    if (!data) return;
    data->isOpen = true;
    newOpenedCelebrity = engine::Ref<CelebrityData>(data);
    if (CelebrityUI* card = CardOf(data)) card->UnlockAnim();
    OpenCatalog(true);
    UpdateUI();
    Popup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::openStar);
    // In an event level the price is reported in film tickets, scaled from the gem price: 20 gems
    // with an amountMultiplier of 5 become 120 less 20, that is 100 tickets. Elsewhere the 20 gems
    // are reported unchanged.
    const bool event = ScenesController::instance && ScenesController::instance->IsCurrentSceneEvent();
    if (event)
        AnalyticController::SpentTransaction(
            CurrencyType::filmTickets, data->OpenGemsPrice * amountMultiplier,
            TransactionCategories::celebritiesCollection, TransactionSources::CelebrityCollectionPerson,
            SourceType::Optional, TransactionSources::UI, -1);
    else
        AnalyticController::SpentTransaction(
            CurrencyType::gems, data->OpenGemsPrice, TransactionCategories::celebritiesCollection,
            TransactionSources::CelebrityCollectionPerson, SourceType::Optional, TransactionSources::UI, -1);
    ReportItem(*data);
}

void CelebrityCatalog::TakePageReward() {
    if (curPage < 0 || curPage >= static_cast<int>(celebritiesPages.size())) return;
    // Refreshes isFinished first, so the payment test below works on the present state of the
    // cards and not on the last redraw.
    UpdateUI();
    CelebritiesPage& page = celebritiesPages[static_cast<size_t>(curPage)];
    // The button is not the only way in: pay a finished page once.
    if (!page.isFinished || page.isRewardTaken) return;
    Click(&SoundManager::bonus);
    Haptic();
    for (const Reward& reward : page.rewards) {
        // These two hold what is really paid, which can differ from the reward's own entry, so
        // that the income report matches the currency added.
        CurrencyType paid = reward.type;
        int32_t amount = reward.amount;
        if (EconomicManager::IsCashCurrency(reward.type)) {
            // For cash the stored amount is ignored: the current price times the multiplier is
            // paid, so a price of 500 and a multiplier of 3 give 1500. Without a price monitor the
            // price is 0 and so is the payment. The product is formed in float, where it cannot
            // wrap round as an int32_t product could.
            const int32_t price = PriceMonitor::instance ? PriceMonitor::instance->GetActualPrice() : 0;
            amount = engine::Mathf::RoundToIntSaturating(static_cast<float>(price) *
                                                         static_cast<float>(reward.cashMultiplier));
            // The reward's cash type is replaced by the one GetCashType returns, and that one is
            // both paid and reported.
            paid = EconomicManager::GetCashType();
            EconomicManager::AddCurrency(paid, amount);
            if (cashDependObject) cashDependObject->ShowFlyingProjectiles();
        } else {
            EconomicManager::AddCurrency(paid, amount);
            if (paid == CurrencyType::dominationCredits && dominanceProjectiles)
                dominanceProjectiles->_ShowProjectiles();
        }
        AnalyticController::IncomeTransaction(paid, amount, TransactionCategories::celebritiesCollection,
                                              TransactionSources::CelebritiesCollection, SourceType::Optional,
                                              1, 0, CurrencyType::greenCash);
    }
    // Marked after the whole list is paid, then redrawn, which takes away the claim button and, if
    // no other page is owed, the red sign.
    page.isRewardTaken = true;
    UpdateUI();
    Popup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::receivePageReward);
}

void CelebrityCatalog::TakeTotalReward() {
    // Readiness is derived anew before the test, because cards may have changed since the last
    // redraw.
    UpdateUI();
    if (!isTotalRewardReady || isTotalRewardTaken) return;
    Click(&SoundManager::bonus);
    Haptic();
    if (totalRewardFlyingProjectiles) totalRewardFlyingProjectiles->_ShowProjectiles();
    EconomicManager::AddCurrency(CurrencyType::gems, totalRewardGems);
    // Once this is set, UpdateUI forces isTotalRewardReady to false and hides the button, so a
    // second call stops at the check above.
    isTotalRewardTaken = true;
    UpdateUI();
    Popup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::receiveTotalReward);
    AnalyticController::IncomeTransaction(
        CurrencyType::gems, totalRewardGems, TransactionCategories::celebritiesCollection,
        TransactionSources::CelebritiesCollection, SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

void CelebrityCatalog::CelebritySpawned(CelebrityData* newCelebrity) {
    SetActive(celebrityArrivedIcon, true);
    // With no data the icon keeps the picture it had before.
    if (celebrityPreviewIcon && newCelebrity) celebrityPreviewIcon->sprite = newCelebrity->icon;
    // Both labels are zeroed and their holders hidden, so no time left from the previous visit
    // remains. The two timer setters switch a holder on again as soon as they receive a positive
    // time.
    for (engine::Text* label : {celebrityTimeComing.get(), celebrityGoneTimer.get()}) {
        if (!label) continue;
        label->SetText(Formatting::FormatTime(0.0f));
        if (engine::GameObject* holder = Holder(label)) holder->SetActive(false);
    }
    if (celebrityGoneCircle) celebrityGoneCircle->SetFillAmount(1.0f);
}

void CelebrityCatalog::SetTimerCelebrityCome(float seconds) {
    if (!celebrityTimeComing) return;
    // Zero or less changes the text but does not hide the holder; that is left to
    // CelebritySpawned.
    if (seconds > 0.0f)
        if (engine::GameObject* holder = Holder(celebrityTimeComing.get())) holder->SetActive(true);
    celebrityTimeComing->SetText(Formatting::FormatTime(seconds));
}

void CelebrityCatalog::SetTimerCelebrityExit(float seconds, float total) {
    // The circle shows the share of time left: 30 seconds of 120 fill it to 0.25, and a total of 0
    // empties it instead of dividing by zero. It is set before the label test because either of
    // the two may be absent.
    if (celebrityGoneCircle) celebrityGoneCircle->SetFillAmount(total > 0.0f ? seconds / total : 0.0f);
    if (!celebrityGoneTimer) return;
    celebrityGoneTimer->SetText(Formatting::FormatTime(seconds));
    if (seconds > 0.0f)
        if (engine::GameObject* holder = Holder(celebrityGoneTimer.get())) holder->SetActive(true);
}

void CelebrityCatalog::CelebrityStartSign() {
    // CelebrityGone switches off the same icon, so it disappears even if signing never starts; a
    // second call changes nothing.
    SetActive(celebrityArrivedIcon, false);
}
void CelebrityCatalog::CelebrityGone() {
    SetActive(celebrityArrivedIcon, false);
}

void CelebrityCatalog::_ShowCelebrityCatalogButton() {
    // The two buttons get opposite states, so this call never leaves both visible.
    SetActive(catalogBtn, isActive);
    SetActive(catalogBtnLocked, !isActive);
}

void CelebrityCatalog::_UnlockCelebrityButton() {
    // Removes the lock and lets _OpenCatalog through, but does not show the normal button;
    // _ShowCelebrityCatalogButton or the first opening does that.
    SetActive(catalogBtnLocked, false);
    isActive = true;
}

void CelebrityCatalog::_ShowCatalogWarningUI() {
    Click(&SoundManager::bonus);
    Haptic();
    PlayPop(catalogWarningUI);
}

void CelebrityCatalog::_CloseCatalogWarningUI() {
    Click(&SoundManager::bonus);
    Haptic();
    SetActive(catalogWarningUI, false);
}

void CelebrityCatalog::_ShowOnboardingUI() {
    Invoke(&CelebrityCatalog::OnboardingAfterDelay, kOnboardingDelay);
}

void CelebrityCatalog::OnboardingAfterDelay() {
    Click(&SoundManager::bonus);
    _ShowOnboardingUIOnInfoBtn();
}

void CelebrityCatalog::_ShowOnboardingUIOnInfoBtn() {
    PlayPop(onboardingUI);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->buttonClick);
    Haptic();
}

void CelebrityCatalog::_CloseOnboardingUI() {
    Click(&SoundManager::bonus);
    Haptic();
    SetActive(onboardingUI, false);
}

// Each card goes through OpenCelebrity, so nothing opens while isActive is false, and
// newOpenedCelebrity ends up as the last card that was still locked. The loop is bound to its list
// once, so page turns made by OpenCatalog do not change which cards are visited.
void CelebrityCatalog::OpenAll() {
    if (curPage < 0 || curPage >= static_cast<int>(celebritiesPages.size())) return;
    for (const auto& c : celebritiesPages[static_cast<size_t>(curPage)].celebrities)
        if (c) OpenCelebrity(c.get(), true);
}

void CelebrityCatalog::OpenNext() {
    if (curPage < 0 || curPage >= static_cast<int>(celebritiesPages.size())) return;
    for (const auto& c : celebritiesPages[static_cast<size_t>(curPage)].celebrities)
        if (c && !c->isOpen) {
            OpenCelebrity(c.get(), true);
            return;
        }
}

void CelebrityCatalog::LockAllPage() {
    if (curPage < 0 || curPage >= static_cast<int>(celebritiesPages.size())) return;
    // Only the cards are locked. The page's isRewardTaken stays, so finishing a page again after
    // its reward was claimed does not pay it twice.
    for (const auto& c : celebritiesPages[static_cast<size_t>(curPage)].celebrities)
        if (c) c->isOpen = false;
    UpdateUI();
}

void CelebrityCatalog::LockAll() {
    // Also clears the page rewards, so each page can pay again when finished; isTotalRewardTaken
    // keeps its value.
    for (auto& page : celebritiesPages) {
        page.isFinished = false;
        page.isRewardTaken = false;
        for (const auto& c : page.celebrities)
            if (c) c->isOpen = false;
    }
    UpdateUI();
}

bool CelebrityCatalog::IsCelebrityOpen() {
    // Reads the stored flags rather than the live buttons, so changes since the last Save are not
    // seen. Either button having been visible is enough.
    return PlayerPrefs::GetInt(pref_btnCatalogActive, 0) == 1 ||
           PlayerPrefs::GetInt(pref_btnCatalogLockedState, 0) == 1;
}

void CelebrityCatalog::AddToSavables() {
    if (SaveLoadSystem* saves = SaveLoadSystem::instance.get()) saves->AddToSavables(*this);
}

void CelebrityCatalog::Save() {
    // Pages are stored by position and cards by id, with empty slots left out. Reordering cards
    // within a page is therefore harmless to old saves, while reordering pages is not. The ordered
    // type keeps the fields in the order they are added.
    nlohmann::ordered_json record;
    record["items"] = nlohmann::ordered_json::array();
    for (const auto& page : celebritiesPages) {
        nlohmann::ordered_json p;
        p["celebrityDataArray"] = nlohmann::ordered_json::array();
        for (const auto& c : page.celebrities) {
            if (!c) continue;
            nlohmann::ordered_json card;
            card["id"] = c->id;
            card["isOpen"] = c->isOpen;
            p["celebrityDataArray"].push_back(card);
        }
        p["isRewardTaken"] = page.isRewardTaken;
        record["items"].push_back(p);
    }
    const std::string text = record.dump(4);
    Log("<color=green>" + text + "</color>");
    PlayerPrefs::SetString(pref, text);
    PlayerPrefs::SetInt(pref_totalRewardTaken, isTotalRewardTaken ? 1 : 0);
    // Visibility of the buttons is part of the progress, so it is read from the objects
    // themselves; a missing button is stored as hidden.
    PlayerPrefs::SetInt(pref_btnCatalogLockedState,
                        catalogBtnLocked && catalogBtnLocked->activeSelf() ? 1 : 0);
    PlayerPrefs::SetInt(pref_btnCatalogActive, catalogBtn && catalogBtn->activeSelf() ? 1 : 0);
    PlayerPrefs::SetInt(pref_isActive, isActive ? 1 : 0);
    PlayerPrefs::Save();
}

void CelebrityCatalog::Load() {
    const std::string text = PlayerPrefs::GetString(pref, "");
    // Without a card record the method ends here, so the reward and button flags below keep their
    // present values too.
    if (text.empty()) return;
    // The final false turns exceptions off: broken text yields a discarded value, which the next
    // check catches.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    auto shapeError = [&](const std::string& why) {
        engine::Debug::LogError("[CelebrityCatalog] The stored \"" + pref + "\" is " + why +
                                "; the cards stay as they are.");
    };
    if (record.is_discarded()) return shapeError("not readable JSON");
    if (!record.is_object() || !record.contains("items") || !record["items"].is_array())
        return shapeError("without a list of items");
    const auto& items = record["items"];
    // Check the whole record before taking any of it, so a bad one changes nothing.
    for (const auto& item : items) {
        if (!item.is_object()) return shapeError("of the wrong shape");
        // A missing flag is accepted because the reading below supplies false, but one of another
        // type would make value() throw, so it is rejected here.
        if (item.contains("isRewardTaken") && !item["isRewardTaken"].is_boolean())
            return shapeError("of the wrong shape");
        if (!item.contains("celebrityDataArray")) continue;
        if (!item["celebrityDataArray"].is_array()) return shapeError("of the wrong shape");
        for (const auto& card : item["celebrityDataArray"])
            if (!card.is_object() || !card.contains("id") || !card["id"].is_string() ||
                (card.contains("isOpen") && !card["isOpen"].is_boolean()))
                return shapeError("of the wrong shape");
    }
    if (items.empty()) return;
    Log("<color=orange> LOAD items:" + std::to_string(items.size()) + "</color>");
    // Saved pages beyond the catalogue's are ignored, as are ids no card has.
    for (size_t k = 0; k < items.size() && k < celebritiesPages.size(); ++k) {
        // Pages are paired by index: with three saved and two in the catalogue, the third is
        // skipped. A catalogue page beyond the saved ones keeps its current flags.
        CelebritiesPage& page = celebritiesPages[k];
        const auto& item = items[k];
        page.isRewardTaken = item.value("isRewardTaken", false);
        Log("<color=orange> LOAD reward taken :" + std::to_string(k) +
            " state:" + (page.isRewardTaken ? "True" : "False") + "</color>");
        if (!item.contains("celebrityDataArray")) continue;
        for (const auto& saved : item["celebrityDataArray"]) {
            const std::string id = saved["id"].get<std::string>();
            const bool open = saved.value("isOpen", false);
            // Looks only within the paired page, so a card that has moved to another page is not
            // found. Cards the record does not mention keep their state, and the loop does not
            // stop at the first match.
            for (const auto& c : page.celebrities) {
                if (!c || c->id != id) continue;
                c->isOpen = open;
                Log("<color=orange> LOAD celebrity :" + c->name + " Open:" + (open ? "True" : "False") +
                    "</color>");
            }
        }
    }
    isTotalRewardTaken = PlayerPrefs::GetInt(pref_totalRewardTaken, 0) == 1;
    SetActive(catalogBtnLocked, PlayerPrefs::GetInt(pref_btnCatalogLockedState, 0) == 1);
    SetActive(catalogBtn, PlayerPrefs::GetInt(pref_btnCatalogActive, 0) == 1);
    isActive = PlayerPrefs::GetInt(pref_isActive, 0) == 1;
    // Finished pages are not stored, so they, the total reward and the progress bars have to be
    // derived again from the loaded flags.
    UpdateUI();
}

void CelebrityCatalog::ResetSave() {
    // The explicit std::string conversions give all elements one type, which the braced list needs
    // to be deduced. Only stored keys are removed; the cards and flags in memory stay as they are.
    for (const std::string& key : {pref, pref_totalRewardTaken, std::string(pref_btnCatalogLockedState),
                                   std::string(pref_btnCatalogActive), pref_isActive})
        PlayerPrefs::DeleteKey(key);
}
