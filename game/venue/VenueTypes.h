#pragma once
// Registers the venue's components and enums so level data can name them. Idempotent.

void RegisterVenueTypes();
