#pragma once

// Registers the carry mechanic: the goods and flying-visual enums, the carrier (Interactions with
// all its fields), the item pools, flying copies and their pool, givers, receivers, trash points,
// bins, cleaning spots, and the least forms of the hall, staff and daily-quest classes they call
// (idempotent; the first registration of a name stays, so call it after the registrations of the
// classes' own subsystems).
void RegisterCarryTypes();
