/*
 * Copies the player's body and skin id onto a second pair of gender records. Awake prepares both,
 * and OnEnable reads the avatar's current choice and passes it to ActivateCutsceneSkin.
 */
#include "game/player/ChooseCutsceneSkin.h"

#include "game/player/CharacterReferences.h"
#include "platform/core/Debug.h"

void ChooseCutsceneSkin::Awake() {
    maleGender.Init();
    femaleGender.Init();
}

void ChooseCutsceneSkin::OnEnable() {
    const CharacterReferences* avatar = CharacterReferences::instance.get();
    // Without an avatar the copy keeps the look it has.
    if (!avatar) return;
    const bool female = avatar->GetCurrentGenderId() == 1;
    const Gender& worn = female ? avatar->femaleGender : avatar->maleGender;
    // The id is checked against the copy's own list: worn id 5 with three skins here shows skin 0.
    Gender& copy = female ? femaleGender : maleGender;
    // Before the player's look is loaded nothing is shown on it: the copy wears the first skin.
    const int index = copy.HasId(worn.selectedId) ? worn.selectedId : 0;
    maleGender.DeactivateAllSkins();
    femaleGender.DeactivateAllSkins();
    ActivateCutsceneSkin(index, copy);
}

void ChooseCutsceneSkin::ActivateCutsceneSkin(int index, Gender& gender) {
    maleGender.DeactivateAllSkins();
    femaleGender.DeactivateAllSkins();
    engine::Debug::Log("cutscene activate skin:" + std::to_string(index) +
                       "gender:" + (gender.genderType == GenderType::male ? "male" : "female"));
    gender.TryActivateSkin(index);
}
