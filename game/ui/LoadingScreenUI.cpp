/*
 * Writes the version on the loading screen when the level starts and, if asked, schedules the
 * hiding of its holder.
 */
#include "game/ui/LoadingScreenUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/ui/Text.h"

void LoadingScreenUI::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::LastWins);
}

void LoadingScreenUI::Start() {
    ShowLoadingScreen(hideAfterTime);
}

void LoadingScreenUI::ShowLoadingScreen(bool hide) {
    if (showOnStart) {
        if (engine::GameObject* holder = loadingScreenHolder.get()) holder->SetActive(true);
    }
    if (engine::Text* label = gameVersion.get()) label->SetText("v" + engine::Application::version);
    // Does not depend on showOnStart: a holder already visible in the level data is still hidden
    // after timeToHide.
    if (hide) Invoke(&LoadingScreenUI::HideLoadingScreen, timeToHide);
}

void LoadingScreenUI::HideLoadingScreen() {
    if (engine::GameObject* holder = loadingScreenHolder.get()) holder->SetActive(false);
}
