#pragma once
// Registers the debug menu's types (settings asset, menu, on-screen log console) so level data
// can name them. Idempotent.

void RegisterDebugTypes();
