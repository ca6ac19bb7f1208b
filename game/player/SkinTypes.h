#pragma once

// Registers the player's look: skins, the two bodies, the avatar hub, the skins window with its
// cards and pad, the cut-scene copy, the icon and animation widgets and the first-run choice.
void RegisterSkinTypes();
