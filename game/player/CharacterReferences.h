#pragma once
// The avatar's hub: its male and female bodies with their skins, the chosen body, the shown skin
// and the open flags, saved under global keys (the same in every cinema and rebuild), and the
// parts other features borrow (the one-wheel and horse-stick models, the carry anchor, the body
// and its animator). Screens follow it through its events.
//
// Stored keys (integers, no level suffix): "Skin_selected" (0 male, 1 female), "Skin_selected_ID"
// (skin id in the current body's list), "Skin_opened_" + id (1 open). Only Save and ResetSave
// flush. The level lists the avatar among its savable objects: it registers nothing itself.

#include "game/events/GC_EventNames.h"
#include "game/player/Gender.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

#include <string>

class Interactions;
class PlayerAnimator;
class PlayerStats;

class CharacterReferences : public engine::Behaviour, public ISavable {
public:
    // The last one created in the level wins.
    static inline engine::Ref<CharacterReferences> instance;

    static constexpr const char* GENDER_SELECTED_PREF = "Skin_selected";
    static constexpr const char* SKIN_SELECTED_PREF = "Skin_selected_ID";
    static constexpr const char* SKIN_OPENED_PREF = "Skin_opened_";

    // ---- level data ----
    Gender maleGender;
    Gender femaleGender;
    engine::Ref<PlayerStats> playerStats;
    engine::Ref<engine::GameObject> monowheel;
    engine::Ref<engine::GameObject> horseStick;
    engine::Ref<engine::GameObject> stackPose;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Animator> animator;

    // ---- taken when created ----
    engine::Ref<Interactions> interactions;
    engine::Ref<PlayerAnimator> playerAnimator;

    engine::Event<> OnSkinChanged;
    engine::Event<SkinData*> OnSkinSelected;
    engine::Event<SkinData*> OnSkinOpened; // the skin cards
    engine::Event<int> OnGenderSelected;   // the icon and animation widgets: 0 male, 1 female

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Start() override;

    // A skin reward: the current body opens and shows the skin; OnSkinOpened. A skin outside the
    // body's list is refused (logged) and nothing is written or raised.
    void OpenSkin(SkinData* skin);
    // Shows the skin on the current body (every model of both bodies hidden first), stores it as
    // the selected one, raises OnSkinChanged then OnSkinSelected. A skin outside the body's list
    // is refused (logged): nothing hidden, written or raised.
    void ActivateSkin(SkinData* skinData);
    // The current body's skin at `id`; an id outside the list is refused the same way.
    void ActivateSkin(int id);
    void _SelectSkin(SkinData* skinData) { ActivateSkin(skinData); }
    void DeactivateSkins();
    // 0 selects the male body, any other id the female one; stores the chosen body's id (0 or 1),
    // shows its first skin and raises OnGenderSelected with that id.
    void _SelectGender(int id);

    bool IsSkinOpen(int id) const;
    // Whether a skin past the first is open by the store ("Skin_opened_" 1 .. male count - 1).
    bool IsAdditiveSkinsOpened() const;
    Gender& GetCurrentGender();
    const Gender& GetCurrentGender() const;
    GenderType GetCurrentGenderType() const { return GetCurrentGender().genderType; }
    // 0 male, 1 female.
    int GetCurrentGenderId() const { return maleGender.IsSelected ? 0 : 1; }

    // The horse stick was bought: the one-wheel model goes.
    void OnPurchaseHorseStick();
    // The popcorn-fights event carries its own item: true hides the carry anchor and sets the carry
    // pose, false shows the anchor and lets the carrier re-check its hands. Other events: nothing.
    void SetEventItem(GC_EventNames eventName, bool state);

    engine::Transform* GetBody() const { return body.get(); }
    engine::Animator* GetAnimator() const { return animator.get(); }
    engine::GameObject* GetHorseStick() const { return horseStick.get(); }
    engine::GameObject* GetMonowheel() const { return monowheel.get(); }

    void LoadAllSkinsOpenStatus();
    void LoadGenderSkinStatus(Gender& gender);
    void LoadSavedGender();
    // Shows the stored skin; a stored id outside the body's list shows skin 0 (logged).
    void LoadSavedSkin();

    void OpenNextSkinDebug();
    void OpenAllSkinsDebug();

    void AddToSavables() override {}
    void Save() override;
    void Load() override;
    void ResetSave() override;

private:
    void SelectBody(bool male);
};
