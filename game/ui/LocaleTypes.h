#pragma once

// Registers the localized text types that level data can name. Idempotent.
void RegisterLocaleTypes();
