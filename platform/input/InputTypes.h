#pragma once

namespace engine {

// Registers the input enums (KeyCode, TouchPhase) so level data can name keys. Idempotent.
void RegisterInputTypes();

} // namespace engine
