#pragma once
// The mood widget above one visitor: its mood level drains or holds as its mood link says, sorts
// into happy, upset or angry, shows the matching icon and follows the visitor on screen.

#include "game/venue/Emotions.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/present/Camera.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Image.h"

class ClientAIController;

class ClientEmotionsUI : public engine::Behaviour {
public:
    Emotions emotionState = Emotions::none;
    engine::Ref<ClientAIController> client;
    int emotionStatus = 1; // -1 drains, +1 holds, 0 stops all updates
    float emotionSpeed = 1.0f;
    float emotionLevel = 100.0f;
    float emotionLevelMax = 100.0f;
    bool happinessInTime = false;
    engine::Ref<engine::Image> happy, upset, angry;
    float happyPercent = 60.0f, happyLvl = 0.0f;
    float upsetPercent = 30.0f, upsetLvl = 0.0f;
    float angryPercent = 0.0f, angryLvl = 0.0f;
    bool isVisible = false;
    bool showProgressBar = false;
    engine::Vector3 screenOffset{0.0f, 150.0f, 0.0f};
    engine::Ref<engine::Camera> mainCamera;
    int screenWidth = 0, screenHeight = 0;
    engine::Ref<engine::Image> progressBar;

    static constexpr float kHeadHeight = 2.75f;

    // Restarts the happiness display: full again 1 s later (state changes, make-everyone-happy).
    void ShowHappinessInTime();
    void SetEmotionState(Emotions state);
    void SetEmotion(int status) { emotionStatus = status; }
    void Happy() { ShowOnly(happy.get()); }
    void Upset() { ShowOnly(upset.get()); }
    void Angry() { ShowOnly(angry.get()); }
    void GoToExit() {}
    bool IsHappy() const { return emotionState == Emotions::happy; }
    bool IsUpset() const { return emotionState == Emotions::upset; }
    bool IsAngry() const { return emotionState == Emotions::angry; }
    Emotions GetEmotion() const { return emotionState; }
    float EmotionLevel() const { return emotionLevel; }
    bool InQueue() const;
    bool IsWithinScreenBounds(const engine::Vector3& screenPoint) const;
    void AddClient(ClientAIController* visitor, engine::Camera* camera);
    // Level to the maximum, every icon hidden.
    void ResetEmotion();
    // One frame of placement and mood (also called by the manager's bench and tests).
    void Tick(float deltaTime);

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override { ResetEmotion(); }
    void OnDisable() override { ResetEmotion(); }

private:
    void ShowOnly(engine::Image* icon);
    engine::Sequence HappinessDisplay();
};
