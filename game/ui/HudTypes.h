#pragma once

// Registers the heads-up display, counter, flying icon and widget types that level data can name. Idempotent.
void RegisterHudTypes();
