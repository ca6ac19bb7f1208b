#pragma once

// Registers the building zone and variation types that level data can name. Idempotent.
void RegisterBuildTypes();
