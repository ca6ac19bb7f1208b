#pragma once

// Registers the visitors' mood enum, the cash stacks and the cash generators with every field and
// the methods level data wires to pads and counters (idempotent). Call it before the player's
// registration so the generator's full field list is the one kept.
void RegisterCashTypes();
