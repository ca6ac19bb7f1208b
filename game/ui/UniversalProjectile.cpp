#include "game/ui/UniversalProjectile.h"

// The flying icons' screen (ProjectilesUI) is not in the game yet: nothing flies so far.
void UniversalProjectile::_ShowProjectiles() {}
