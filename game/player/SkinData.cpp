/*
 * Chooses between the two stored icons by the avatar's gender at the moment of the call.
 */
#include "game/player/SkinData.h"

#include "game/player/CharacterReferences.h"

std::string SkinData::GetIcon() const {
    const CharacterReferences* avatar = CharacterReferences::instance.get();
    if (!avatar) return {};
    return avatar->GetCurrentGenderType() == GenderType::male ? icon_male : icon_female;
}
