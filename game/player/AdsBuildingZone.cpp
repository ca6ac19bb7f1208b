#include "game/player/AdsBuildingZone.h"

#include "game/player/BuildingZone.h"
#include "game/player/PremiumRoomAdsUI.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

void AdsBuildingZone::Update() {
    BuildingZone* zone = referenceBuildingZone.get();
    if (!zone || !IsPlayerInside || IsPanelShown) return;
    timer += engine::Time::deltaTime;
    SetFill(timeToActivate > 0.0f ? timer / timeToActivate : 1.0f);
    if (timer <= timeToActivate) return;
    IsPanelShown = true;
    timer = 0.0f;
    // A pad left over after the premium screen was bought would sell it (and its stars) twice.
    if (zone->curVariation == kPremiumVariation) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    if (PremiumRoomAdsUI* ui = PremiumRoomAdsUI::instance.get()) ui->ShowPanel(this);
}

void AdsBuildingZone::_SetPlayerInside(bool state) {
    timer = 0.0f;
    IsPlayerInside = state;
    IsPanelShown = false;
    SetFill(0.0f);
}

void AdsBuildingZone::Init(BuildingZone* zone) {
    referenceBuildingZone = engine::Ref<BuildingZone>(zone);
}

void AdsBuildingZone::Build() {
    // The delayed call still runs after the pad is switched off below.
    Invoke(&AdsBuildingZone::DelayBuild, 0.5f);
    if (GUIManager* gui = engine::CachedOr(gUIManager)) gui->CheckHaptic();
    if (BuildingZone* zone = referenceBuildingZone.get()) zone->ShowOpenWithCamera(0.5f);
    gameObject().SetActive(false);
}

void AdsBuildingZone::DelayBuild() {
    if (SoundManager* sound = engine::CachedOr(soundManager)) sound->RandomizePlayerSfx2(sound->reward);
    // The zone's level stays; raising OnUpgradeFinish with variation 2 places no new pad.
    if (BuildingZone* zone = referenceBuildingZone.get()) zone->UpgradeIt(kPremiumVariation, false, true);
}

void AdsBuildingZone::SetFill(float value) const {
    if (engine::Image* image = loadingImage.get()) image->SetFillAmount(value);
}
