#pragma once
// Registers the random looks and the scene props (doors, barrier, decorations, show-once objects,
// saved switches, the crowd). Called by RegisterVenueTypes.

void RegisterPropTypes();
