#include "game/player/CharacterReferences.h"

void CharacterReferences::OpenSkin(int /*id*/) {}
