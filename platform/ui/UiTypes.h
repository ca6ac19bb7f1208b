#pragma once

namespace engine {

// Registers the UI widget types, their records and enums with the type registry, so level data
// can build screens (idempotent). Call after RegisterPlatformTypes.
void RegisterUiTypes();

} // namespace engine
