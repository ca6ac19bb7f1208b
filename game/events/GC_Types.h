#pragma once
// Registration of the collectibles event's types (calendar, pass, shop, pass manager,
// leaderboard). Idempotent.

void RegisterCollectiblesEventTypes();
