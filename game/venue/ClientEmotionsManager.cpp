/*
 * Runs two endless loops in rebuilt cinemas: one averages the moods of the active visitors and
 * eases the slider towards the result, the other reads that slider to decide on the pop-up.
 * StartUp launches both one second after waking. Visitors enter through AddEmotionsStatus, which
 * files their mood link in the list that both the averaging and the refill walk through. The
 * pop-up loop and the slider change keep their ids so that each can be restarted alone.
 */
#include "game/venue/ClientEmotionsManager.h"

#include "game/state/PrestigeLevelManager.h"
#include "game/state/SoundManager.h"
#include "game/venue/CinemaHallsEmotionsPopUp.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

#include <algorithm>

void ClientEmotionsManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    TakeMainCamera();
    Invoke(&ClientEmotionsManager::StartUp, 1.0f);
}

void ClientEmotionsManager::TakeMainCamera() {
    if (!mainCamera)
        if (engine::Camera* main = engine::Camera::main()) mainCamera = engine::Ref<engine::Camera>(main);
}

void ClientEmotionsManager::Start() {
    // Replaces the level's value; ShowPopUp reads it anew on each round.
    waitForShow = 5.0f;
}

void ClientEmotionsManager::StartUp() {
    if (PrestigeLevelManager::IsPrestige()) StartLoops();
}

// Each call starts a new pair of loops, so a restart has to stop the old pair first, as
// ResumeEmotionUpdates does.
void ClientEmotionsManager::StartLoops() {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(CheckEmotions());
    popUpLoop_ = StartCoroutine(ShowPopUp());
}

// Nothing here looks for an earlier link, so the caller must ask only once per visitor object.
ClientEmotions* ClientEmotionsManager::AddEmotionsStatus(ClientAIController* client) {
    if (!client || !PrestigeLevelManager::IsPrestige()) return nullptr;
    engine::GameObject* widgetObject = emotionsPrefab
                                           ? engine::Instantiate(*emotionsPrefab, &transform())
                                           : &engine::GameObject::Create("EmotionsUI", &transform());
    if (!widgetObject) return nullptr;
    // A level may list its camera after the manager: the camera was not there to take at waking.
    TakeMainCamera();
    widgetObject->SetActive(true);
    ClientEmotionsUI* widget = widgetObject->GetComponent<ClientEmotionsUI>();
    if (!widget) widget = &widgetObject->AddComponent<ClientEmotionsUI>();
    widget->AddClient(client, mainCamera.get());
    // The link gets its widget only after AddComponent returns. An OnEnable that runs inside that
    // call finds no widget, which ShowUI tolerates, and the widget was already switched on above.
    auto& link = client->gameObject().AddComponent<ClientEmotions>();
    link.AddControllerUI(client, widget);
    links.emplace_back(&link);
    return &link;
}

int ClientEmotionsManager::GetEmotionLevel() const {
    if (!PrestigeLevelManager::IsPrestige()) return 100;
    return static_cast<int>(emotionsAverage / emotionLevelMax * 100.0f);
}

engine::Color32 ClientEmotionsManager::GetColorByEmotion(Emotions emotion) const {
    // Any other emotion maps to 3, which lies past the three default colours and so comes out
    // white; a shorter list turns its missing colours white too.
    const size_t index = emotion == Emotions::happy   ? 0
                         : emotion == Emotions::upset ? 1
                         : emotion == Emotions::angry ? 2
                                                      : 3;
    if (index >= emotionColors.size()) return {255, 255, 255, 255};
    return emotionColors[index];
}

void ClientEmotionsManager::ResumeEmotionUpdates() {
    if (!PrestigeLevelManager::IsPrestige()) return;
    // This also ends a slider change or a refill that is still waiting; the next check eases the
    // slider on from where it stopped.
    StopAllCoroutines();
    StartLoops();
}

void ClientEmotionsManager::ResetShowPopUp() {
    // The new loop begins with a full waitForShow, so the pop-up check is put off by that long.
    StopCoroutine(popUpLoop_);
    if (gameObject().activeInHierarchy()) popUpLoop_ = StartCoroutine(ShowPopUp());
}

void ClientEmotionsManager::SetSliderValue(float value) {
    targetValue = value;
    StopCoroutine(sliderChange_);
    if (gameObject().activeInHierarchy()) sliderChange_ = StartCoroutine(SliderChange(value));
}

void ClientEmotionsManager::CheckEmotionsOnce() {
    float sum = 0.0f;
    int count = 0;
    for (const auto& link : links) {
        // Links stay listed while their visitor is switched off, so those are skipped here and
        // count again once it is active.
        if (!link || !link->gameObject().activeInHierarchy() || !link->emotionsUI) continue;
        sum += link->emotionsUI->emotionLevel;
        ++count;
    }
    // With nobody to count the cinema is taken as fully happy, which also avoids dividing by zero.
    emotionsAverage = count > 0 ? sum / static_cast<float>(count) : emotionLevelMax;
    engine::Slider* slider = cinemaHallsEmotionsSlider.get();
    if (!slider) return;
    // The celebrity slider takes precedence. The average is already stored by now, so
    // GetEmotionLevel stays current while the mood slider is hidden.
    if (celebritySlider && celebritySlider->activeSelf()) {
        slider->gameObject().SetActive(false);
        return;
    }
    // Only the change from hidden to shown plays the animation, not every check.
    if (!slider->gameObject().activeSelf()) {
        slider->gameObject().SetActive(true);
        if (cinemaHallsEmotionsSliderAnim) cinemaHallsEmotionsSliderAnim->Play("Pop");
    }
    SetSliderValue(emotionsAverage / emotionLevelMax);
}

void ClientEmotionsManager::ShowPopUpOnce() {
    const engine::Slider* slider = cinemaHallsEmotionsSlider.get();
    CinemaHallsEmotionsPopUp* popUp = cinemaHallsEmotionsPopUp.get();
    if (!slider || !popUp) return;
    // With a slider maximum of 1 the limit is about 0.67, so an average of 60 out of 100 asks for
    // the pop-up and 70 does not.
    popUp->ToggleEmotionsPopUp(slider->value() < slider->maxValue() / 1.5f);
}

engine::Sequence ClientEmotionsManager::CheckEmotions() {
    while (true) {
        co_await engine::Seconds(waitForCheck);
        CheckEmotionsOnce();
    }
}

engine::Sequence ClientEmotionsManager::ShowPopUp() {
    while (true) {
        co_await engine::Seconds(waitForShow);
        ShowPopUpOnce();
    }
}

engine::Sequence ClientEmotionsManager::SliderChange(float target) {
    engine::Slider* slider = cinemaHallsEmotionsSlider.get();
    if (!slider) co_return;
    // Starting from the shown value lets an interrupted change continue without a jump. From 1.0
    // to 0.6 in 0.5 seconds, the slider stands at 0.8 after 0.25 seconds.
    const float from = slider->value();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        slider->SetValue(from + (target - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // Lands exactly on the target, and sets it at once when duration is zero.
    slider->SetValue(target);
}

void ClientEmotionsManager::MakeEveryoneHappy() {
    if (gameObject().activeInHierarchy()) StartCoroutine(MakeEveryoneHappySequence());
}

engine::Sequence ClientEmotionsManager::MakeEveryoneHappySequence() {
    co_await engine::RealSeconds(0.2f);
    if (CinemaHallsEmotionsPopUp* popUp = cinemaHallsEmotionsPopUp.get()) {
        popUp->CloseEmotionsPopUp();
        if (popUp->fillBarAnim) popUp->fillBarAnim->Play("Up");
    }
    // Restarts the pop-up loop alone, since StopAllCoroutines would end this sequence too. With a
    // wait of 5 seconds, the moods are full after one second and reach the slider before the next
    // pop-up check.
    ResetShowPopUp();
    for (const auto& link : links)
        if (link && link->gameObject().activeInHierarchy() && link->emotionsUI)
            link->emotionsUI->ShowHappinessInTime();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
}
