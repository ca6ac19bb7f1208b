/*
 * Binds the names used in level data to the C++ members of the skin types, so that fields can be
 * filled and methods reached by name. Each string is the external key and each member pointer its
 * target: a member may be renamed freely, but changing a string cuts off the data that uses it.
 * Runtime state is mostly left out, and so are methods that other classes call directly in C++.
 * RegisterSkinTypes is the single entry point and runs both groups.
 */
#include "game/player/SkinTypes.h"

#include "game/player/CharacterReferences.h"
#include "game/player/ChooseCutsceneSkin.h"
#include "game/player/Interactions.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerIconSkin.h"
#include "game/player/PlayerSkinAnimation.h"
#include "game/player/PlayerStats.h"
#include "game/player/SkinSelector.h"
#include "game/player/SkinTrigger.h"
#include "game/player/SkinUI.h"
#include "game/player/StartSkinSelector.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

void RegisterLook() {
    // The numbers have to match the GenderType enumerators, where male is 0 and female is 1.
    TypeRegistry::Enum<GenderType>("GenderType", {{"male", 0}, {"female", 1}});
    // isOpen is registered next to the fixed texts and icons although it changes in play; the
    // avatar loads its value from the store.
    TypeRegistry::Asset<SkinData>("SkinData")
        .Field("isOpen", &SkinData::isOpen)
        .Field("skinName", &SkinData::skinName)
        .Field("icon_male", &SkinData::icon_male)
        .Field("icon_female", &SkinData::icon_female)
        .Field("localizeDescriptionID", &SkinData::localizeDescriptionID);
    // The key "SkinData" differs from the member name skinData and equals the asset type's name
    // above; level data relies on this spelling.
    TypeRegistry::Component<SkinModel>("SkinModel")
        .Field("genderType", &SkinModel::genderType)
        .Field("SkinData", &SkinModel::skinData);
    // A record rather than a component: CharacterReferences carries its two Gender values as
    // members, maleGender and femaleGender.
    TypeRegistry::Record<Gender>("Gender")
        .Field("name", &Gender::name)
        .Field("IsSelected", &Gender::IsSelected)
        .Field("selectedId", &Gender::selectedId)
        .Field("genderType", &Gender::genderType)
        .Field("skinDatas", &Gender::skinDatas)
        .Field("body", &Gender::body)
        .Field("head", &Gender::head);
    // ActivateSkin has no entry here, since SkinSelector and SkinUI call it directly.
    TypeRegistry::Component<CharacterReferences>("CharacterReferences")
        .Field("maleGender", &CharacterReferences::maleGender)
        .Field("femaleGender", &CharacterReferences::femaleGender)
        .Field("playerStats", &CharacterReferences::playerStats)
        .Field("monowheel", &CharacterReferences::monowheel)
        .Field("horseStick", &CharacterReferences::horseStick)
        .Field("stackPose", &CharacterReferences::stackPose)
        .Field("body", &CharacterReferences::body)
        .Field("animator", &CharacterReferences::animator)
        .Method("_SelectSkin", &CharacterReferences::_SelectSkin)
        .Method("_SelectGender", &CharacterReferences::_SelectGender)
        .Method("DeactivateSkins", &CharacterReferences::DeactivateSkins)
        .Method("OnPurchaseHorseStick", &CharacterReferences::OnPurchaseHorseStick)
        .Method("OpenNextSkinDebug", &CharacterReferences::OpenNextSkinDebug)
        .Method("OpenAllSkinsDebug", &CharacterReferences::OpenAllSkinsDebug);
    TypeRegistry::Component<ChooseCutsceneSkin>("ChooseCutsceneSkin")
        .Field("maleGender", &ChooseCutsceneSkin::maleGender)
        .Field("femaleGender", &ChooseCutsceneSkin::femaleGender);
    TypeRegistry::Component<PlayerIconSkin>("PlayerIconSkin")
        .Field("playerIconSkins", &PlayerIconSkin::playerIconSkins)
        .Field("playerIconImage", &PlayerIconSkin::playerIconImage)
        .Method("ChooseIcon", &PlayerIconSkin::ChooseIcon);
    TypeRegistry::Component<PlayerSkinAnimation>("PlayerSkinAnimation")
        .Field("playerSkinAnimations", &PlayerSkinAnimation::playerSkinAnimations)
        .Method("ChooseAnimation", &PlayerSkinAnimation::ChooseAnimation);
}

void RegisterWindow() {
    // playerController, currentSkinData and curSkin are absent because the window fills them
    // itself while running. ShowSkinLook and DectivateSelectors are called from SkinUI in C++ and
    // have no name here.
    TypeRegistry::Component<SkinSelector>("SkinSelector")
        .Field("skinPanel", &SkinSelector::skinPanel)
        .Field("description", &SkinSelector::description)
        .Field("skinSelectors", &SkinSelector::skinSelectors)
        .Method("_OpenSkinSelector", &SkinSelector::_OpenSkinSelector)
        .Method("_CloseSkinSelector", &SkinSelector::_CloseSkinSelector)
        .Method("_SelectAndClose", &SkinSelector::_SelectAndClose)
        .Method("_DebugOpenAllSkins", &SkinSelector::_DebugOpenAllSkins)
        .Method("GetCurrentSkinData", &SkinSelector::GetCurrentSkinData)
        .Method("OnClose", &SkinSelector::OnClose);
    // The key "icon" is the card's image component, not to be confused with icon_male and
    // icon_female, the sprites on the skin that UpdateIcon puts into it.
    TypeRegistry::Component<SkinUI>("SkinUI")
        .Field("skinData", &SkinUI::skinData)
        .Field("icon", &SkinUI::icon)
        .Field("nameText", &SkinUI::nameText)
        .Field("button_select", &SkinUI::button_select)
        .Field("lockedColor", &SkinUI::lockedColor)
        .Field("newTag", &SkinUI::newTag)
        .Field("selector", &SkinUI::selector)
        .Method("OnButtonClick", &SkinUI::OnButtonClick)
        .Method("DelayChangeLook", &SkinUI::DelayChangeLook)
        .Method("UpdateIcon", &SkinUI::UpdateIcon)
        .Method("UpdateStatus", &SkinUI::UpdateStatus);
    // Only the tuning values are exposed; loadTimer and panelWasShown start from their
    // initialisers. The trigger callbacks are overrides of Behaviour, so they need no entry.
    TypeRegistry::Component<SkinTrigger>("SkinTrigger")
        .Field("loadingUI", &SkinTrigger::loadingUI)
        .Field("loadTime", &SkinTrigger::loadTime);
    // _SelectGender is also a key on CharacterReferences; each entry is bound to its own class's
    // method.
    TypeRegistry::Component<StartSkinSelector>("StartSkinSelector")
        .Field("selectSkinPanel", &StartSkinSelector::selectSkinPanel)
        .Field("anim", &StartSkinSelector::anim)
        .Method("_SelectGender", &StartSkinSelector::_SelectGender)
        .Method("_CloseSkinPanel", &StartSkinSelector::_CloseSkinPanel);
}

} // namespace

// The look goes first because it registers the SkinData asset that the cards of the window refer
// to.
void RegisterSkinTypes() {
    RegisterLook();
    RegisterWindow();
}
