#pragma once
// One card of the skins window: the skin's icon for the current body, its translated name, and
// its state (an open skin's card animates, a locked one is tinted). A click on an open skin
// previews it on the player (stored 0.05 s later); a locked one plays "Locked".

#include "game/player/SkinData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

class CharacterReferences;
class SkinSelector;

class SkinUI : public engine::Behaviour {
public:
    static constexpr float kChangeLookDelay = 0.05f;

    // ---- level data ----
    engine::Ref<SkinData> skinData;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> button_select;
    engine::Color lockedColor{0.25f, 0.25f, 0.25f, 1.0f};
    engine::Ref<engine::GameObject> newTag;
    engine::Ref<engine::GameObject> selector; // this card's selection frame

    // ---- state ----
    engine::Ref<CharacterReferences> characterReferences;
    engine::Ref<engine::Animator> animator; // the card's own, taken when created
    engine::Ref<SkinSelector> skinSelector;
    std::string nameStr; // translated name
    bool isJustOpened = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnButtonClick();
    void OnOpenSkin(SkinData* opened);
    void DelayChangeLook();
    void UpdateIcon();
    void UpdateStatus();

private:
    void StopListening();
    engine::ListenerId openedListener_ = 0;
};
