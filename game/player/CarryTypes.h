#pragma once

// Registers the carry mechanic: the goods and flying-visual enums, carriers, the item pools,
// flying copies and their pool, givers, receivers, trash points, bins, cleaning spots, and the
// least forms of the task, hall and staff classes they call (idempotent). Call it before
// RegisterPlayerTypes: it registers the full carrier, which the player's types name too.
void RegisterCarryTypes();
