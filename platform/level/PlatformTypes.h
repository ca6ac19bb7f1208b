#pragma once

namespace engine {

// Registers every engine type that level data can name (idempotent). Call once at start-up,
// before the game's own registration.
void RegisterPlatformTypes();

} // namespace engine
