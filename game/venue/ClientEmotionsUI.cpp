/*
 * Keeps one visitor's mood as a level that sinks until ResetEmotion fills it, and places the
 * widget above the visitor's head. Start copies the manager's tuning and works out the mood
 * limits. Each LateUpdate then runs Tick, which moves the widget, applies the last emotionStatus
 * it was given and sorts the level into a mood. Enabling or disabling the widget also refills the
 * level.
 */
#include "game/venue/ClientEmotionsUI.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotionsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Camera.h"
#include "platform/present/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>

void ClientEmotionsUI::Start() {
    if (const ClientEmotionsManager* manager = ClientEmotionsManager::instance.get()) {
        emotionSpeed = manager->emotionSpeed;
        emotionLevelMax = manager->emotionLevelMax;
        happyPercent = manager->happyPercent;
        upsetPercent = manager->upsetPercent;
        angryPercent = manager->angryPercent;
    }
    // With the default percentages and a maximum of 100 these are 60, 30 and 0. At one point per
    // second a full mood turns upset after 40 seconds of draining and angry after 70.
    happyLvl = emotionLevelMax * happyPercent / 100.0f;
    upsetLvl = emotionLevelMax * upsetPercent / 100.0f;
    angryLvl = emotionLevelMax * angryPercent / 100.0f;
    screenWidth = engine::Screen::width;
    screenHeight = engine::Screen::height;
    // Must follow the copy above, so that the level starts at the manager's maximum.
    ResetEmotion();
}

void ClientEmotionsUI::AddClient(ClientAIController* visitor, engine::Camera* camera) {
    client = engine::Ref<ClientAIController>(visitor);
    mainCamera = engine::Ref<engine::Camera>(camera);
}

bool ClientEmotionsUI::InQueue() const {
    return client && (client->curClientState == ClientState::WalkToTickets ||
                      client->curClientState == ClientState::WalkToBar);
}

bool ClientEmotionsUI::IsWithinScreenBounds(const engine::Vector3& p) const {
    return p.x >= 0.0f && p.x <= static_cast<float>(screenWidth) && p.y >= 0.0f &&
           p.y <= static_cast<float>(screenHeight);
}

void ClientEmotionsUI::ShowOnly(engine::Image* icon) {
    for (engine::Image* i : {happy.get(), upset.get(), angry.get()})
        if (i) i->gameObject().SetActive(i == icon);
}

// Leaves emotionState as it was; the next Tick that sorts the level turns it back to happy.
void ClientEmotionsUI::ResetEmotion() {
    emotionLevel = emotionLevelMax;
    ShowOnly(nullptr);
}

void ClientEmotionsUI::SetEmotionState(Emotions state) {
    // Icons are switched only when the mood changes. Happy needs no branch below, because the
    // level rises through ResetEmotion, which has already hidden the icons.
    if (state == emotionState) return;
    emotionState = state;
    if (state == Emotions::upset)
        Upset();
    else if (state == Emotions::angry)
        Angry();
}

void ClientEmotionsUI::LateUpdate() {
    Tick(engine::Time::deltaTime);
}

void ClientEmotionsUI::Tick(float deltaTime) {
    if (!client || !mainCamera) return;
    const engine::Vector3 head = client->transform().position() + engine::Vector3(0.0f, kHeadHeight, 0.0f);
    const engine::Vector3 screen = mainCamera->WorldToScreenPoint(head);
    if (IsWithinScreenBounds(screen)) {
        transform().SetPosition(screen + screenOffset);
        isVisible = true;
    } else {
        // The widget is parked off screen instead of being switched off, because OnDisable would
        // refill the mood whenever the visitor left the picture.
        transform().SetPosition(engine::Vector3(-1000.0f, -1000.0f, 0.0f));
        isVisible = false;
    }
    // Tested after the placement, so a widget whose mood is stopped still follows its visitor.
    if (emotionStatus == 0) return;
    if (emotionStatus == -1) emotionLevel -= emotionSpeed * deltaTime;
    emotionLevel = std::clamp(emotionLevel, 0.0f, emotionLevelMax);
    // The limits are strict: with a limit of 60, a level of exactly 60 is already upset. At 0 no
    // branch applies and the last mood stays, so an angry visitor remains angry.
    if (emotionLevel > happyLvl)
        SetEmotionState(Emotions::happy);
    else if (emotionLevel > upsetLvl)
        SetEmotionState(Emotions::upset);
    else if (emotionLevel > 0.0f)
        SetEmotionState(Emotions::angry);
    if (showProgressBar && progressBar) {
        if (engine::Transform* parent = progressBar->transform().parent())
            parent->gameObject().SetActive(true);
        progressBar->SetFillAmount(emotionLevel / emotionLevelMax);
    }
}

void ClientEmotionsUI::ShowHappinessInTime() {
    // Ends a display still running, so that its later reset cannot cut the new one short.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) StartCoroutine(HappinessDisplay());
}

engine::Sequence ClientEmotionsUI::HappinessDisplay() {
    happinessInTime = true;
    // Read before the wait, so the mood at the time of the call decides. A happy visitor is
    // refilled after 1 second and shows the happy icon until second 3; any other is refilled after
    // 1 second with no icon.
    const bool wasHappy = emotionState == Emotions::happy;
    co_await engine::Seconds(1.0f);
    if (wasHappy) {
        ResetEmotion();
        Happy();
        co_await engine::Seconds(2.0f);
    }
    ResetEmotion();
    happinessInTime = false;
}
