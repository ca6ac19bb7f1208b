#pragma once

// Registers every game type that level data can name (after engine::RegisterPlatformTypes).
void RegisterGameTypes();
