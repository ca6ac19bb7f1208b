#pragma once

// Registers the player's movement, camera, stats, upgrade stations and trigger pads, with the
// least forms of the carrier, cash generator, avatar hub and bubble they point at (idempotent).
void RegisterPlayerTypes();
