// The hub's rate-us windows: the question, the outcome windows and their links.

#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GameLinks.h"
#include "game/ui/Locale.h"
#include "game/ui/RateSliderManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

namespace {

// The player's body (0 male, 1 female); -1 without a player, so the question keeps its text.
int CurrentGenderId(const CharacterReferences* refs) {
    return refs ? refs->GetCurrentGenderId() : -1;
}

// A reference left unwired is skipped, so a level without one of these windows still runs the rest
// of the flow.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Pop(const engine::Ref<engine::Animator>& anim) {
    if (engine::Animator* a = anim.get()) a->Play("Pop");
}

// Takes a pointer to a SoundManager member instead of the clips themselves, so the member is read
// only after the instance has passed its null check. Without a sound manager the step is silent.
void PlayClip(SoundManager::Clips SoundManager::*clips) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->*clips);
}

} // namespace

std::string GUIManager::GetRateText(const std::string& rateName) {
    std::string text = Locale::TranslatedText(kRateQuestionId);
    const std::string token = "{n}";
    // Each search resumes behind the inserted text, so a name that itself contains the token is
    // not expanded again and the loop ends. With the token at position 5 and a 4-character name,
    // the next search starts at 9.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + rateName.size()))
        text.replace(at, token.size(), rateName);
    return text;
}

std::optional<std::string> GUIManager::RateQuestionFor(int genderId) {
    // Two lookups are chained: id 1 fetches text 496, and GetRateText then puts that word into
    // text 20.
    if (genderId == 1) return GetRateText(Locale::TranslatedText(kGender1WordId));
    if (genderId == 0) return GetRateText(Locale::TranslatedText(kGender0WordId));
    return std::nullopt;
}

void GUIManager::ShowRateUI() {
    ShowRateQuestion();
}

void GUIManager::ShowRateQuestion() {
    PlayClip(&SoundManager::reward);
    CheckHaptic();
    Show(rateUIHolder, true);
    if (const auto question = RateQuestionFor(CurrentGenderId(CharacterReferences::instance.get())))
        if (engine::Text* label = rateGameText.get()) label->SetText(*question);
    if (RateSliderManager* rate = rateSliderManager.get()) rate->StartMovingSlider();
    Pop(rateUIAnim);
}

void GUIManager::StartCloseRateQuestion(float timeToClose) {
    StartCoroutine(CloseRateQuestion(timeToClose));
}

engine::Sequence GUIManager::CloseRateQuestion(float timeToClose) {
    // Zero and negative times both wait one frame, so the window never closes inside the call that
    // asked for it.
    if (timeToClose > 0.0f) {
        co_await engine::Seconds(timeToClose);
    } else {
        co_await engine::NextFrame();
    }
    _ClickButton();
    // The player is looked up after the wait, not before it, because the level's player can change
    // while the coroutine is suspended. The window is hidden whether or not a player is found.
    if (PlayerController* player = PlayerController::instance.get()) {
        if (engine::GameObject* camera = player->goProCamera.get()) camera->SetActive(false);
        if (engine::Animator* anim = player->myAnim.get()) anim->Play("Star_0", 1);
    }
    Show(rateUIHolder, false);
}

void GUIManager::OpenConfirmRateUI() {
    PlayClip(&SoundManager::dropItem);
    CheckHaptic();
    Show(confirmRateUIHolder, true);
    Pop(confirmRateUIAnim);
}

void GUIManager::OpenRateUI() {
    PlayClip(&SoundManager::dropItem);
    // The window is hidden before the address is tested, so a missing store page still closes it
    // and leaves only a warning in the log.
    Show(confirmRateUIHolder, false);
    CheckHaptic();
    const GameLinks* config = links.get();
    if (!config || config->storePageUrl.empty()) {
        engine::Debug::LogWarning("GUIManager: no store-page address configured");
        return;
    }
    engine::Application::OpenURL(config->storePageUrl);
}

void GUIManager::OpenBadRateQuestionUI() {
    _ClickButton();
    Show(badRateUIHolder, true);
    Pop(badRateUIAnim);
}

void GUIManager::SendBadRateQuestionUI() {
    _ClickButton();
    const GameLinks* config = links.get();
    if (!config || config->feedbackEmail.empty()) {
        engine::Debug::LogWarning("GUIManager: no feedback address configured");
    } else {
        // Hands the mail to the device through a mailto link, with subject 477 and body 478
        // already translated to the current language. Nothing here learns whether the player sends
        // it.
        engine::Application::OpenURL(engine::Device::MailtoLink(config->feedbackEmail,
                                                                Locale::TranslatedText(kFeedbackSubjectId),
                                                                Locale::TranslatedText(kFeedbackBodyId)));
    }
    // Reached on both branches: the feedback window closes even when no address is configured.
    CloseBadRateQuestionUI();
}

void GUIManager::CloseBadRateQuestionUI() {
    _ClickButton();
    Show(badRateUIHolder, false);
}
