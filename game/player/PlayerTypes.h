#pragma once

// Registers the player's movement, camera, stats, upgrade stations, trigger pads and look, with
// the least forms of the carrier, cash generator and bubble they point at (idempotent).
void RegisterPlayerTypes();
