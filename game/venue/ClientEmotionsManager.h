#pragma once
// The cinema's moods (rebuilt cinemas only): gives each visitor a mood widget once, averages the
// moods into the hall slider every second, shows the pop-up while the slider is low, and makes
// everyone happy when the pop-up's advert or paid buttons say so. It keeps a registry of mood
// links so no step searches the scene.

#include "game/venue/Emotions.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Slider.h"

#include <vector>

class CinemaHallsEmotionsPopUp;
class ClientAIController;
class ClientEmotions;

class ClientEmotionsManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<ClientEmotionsManager> instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> emotionsPrefab; // widget template (carries ClientEmotionsUI)
    engine::Ref<engine::Camera> mainCamera;         // the main camera when not set
    float emotionSpeed = 1.0f;                      // mood points lost per second
    float emotionLevelMax = 100.0f;
    float happyPercent = 60.0f, upsetPercent = 30.0f, angryPercent = 0.0f;
    std::vector<engine::Color32> emotionColors{{0, 255, 0, 255}, {255, 255, 0, 255}, {255, 0, 0, 255}};
    engine::Ref<engine::Slider> cinemaHallsEmotionsSlider;
    engine::Ref<engine::Animator> cinemaHallsEmotionsSliderAnim;
    engine::Ref<engine::GameObject> celebritySlider;
    float duration = 0.5f; // the slider's smooth change, seconds
    engine::Ref<CinemaHallsEmotionsPopUp> cinemaHallsEmotionsPopUp;
    float waitForCheck = 1.0f;
    float waitForShow = 300.0f; // 5 once the component starts

    // ---- state ----
    float emotionsAverage = 100.0f;
    float targetValue = 0.0f;
    std::vector<engine::Ref<ClientEmotions>> links; // every mood link made, one per visitor object

    // A widget and mood link for the visitor; nothing outside rebuilt cinemas or for null.
    ClientEmotions* AddEmotionsStatus(ClientAIController* client);
    // Average over emotionLevelMax, in percent, truncated; 100 outside rebuilt cinemas.
    int GetEmotionLevel() const;
    // happy, upset, angry: the three colours; anything else white.
    engine::Color32 GetColorByEmotion(Emotions emotion) const;
    void ResumeEmotionUpdates();
    void ResetShowPopUp();
    void SetSliderValue(float value);
    // One averaging step over the active linked visitors (the loop's body).
    void CheckEmotionsOnce();
    // One pop-up check: shown exactly while the slider is below its maximum / 1.5.
    void ShowPopUpOnce();
    // Everyone's mood full again (advert reward and paid buttons).
    void MakeEveryoneHappy();

    void Awake() override;
    void Start() override;

private:
    void StartUp();
    // The main camera, unless one is set or none exists yet.
    void TakeMainCamera();
    void StartLoops();
    engine::Sequence CheckEmotions();
    engine::Sequence ShowPopUp();
    engine::Sequence SliderChange(float target);
    engine::Sequence MakeEveryoneHappySequence();
    engine::SequenceId popUpLoop_{};
    engine::SequenceId sliderChange_{};
};
