/*
 * Switches one panel object on and off in answer to two press handlers, each with its own
 * feedback. Awake publishes the instance and hashes the animator state's name; Start caches the
 * two managers that both handlers use.
 */
#include "game/state/ScreenUpgardesManager.h"

#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

void ScreenUpgardesManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
    pop_ = engine::Animator::StringToHash("Pop");
}

void ScreenUpgardesManager::Start() {
    // SoundManager publishes itself in its own Awake, so the reference is taken here, one phase
    // later.
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
}

void ScreenUpgardesManager::On_ShowScreenUpgrades_Pressed() {
    if (SoundManager* sound = soundManager_.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = guiManager_.get()) gui->CheckHaptic();
    if (engine::GameObject* panel = screenUpgradeHolder.get()) panel->SetActive(true);
    if (engine::Animator* anim = screenUpgradeAnimator.get()) anim->Play(pop_);
}

void ScreenUpgardesManager::On_CloseScreenUpgrades_Pressed() {
    GUIManager::ClickFeedback(soundManager_.get(), guiManager_.get());
    if (engine::GameObject* panel = screenUpgradeHolder.get()) panel->SetActive(false);
}
