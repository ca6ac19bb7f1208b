#pragma once

// Registers the screens, store and advert types that level data can name: enums first, then the
// records and assets, then the components (idempotent).
void RegisterScreensTypes();
