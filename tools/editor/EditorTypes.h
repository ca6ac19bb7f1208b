#pragma once
// Registers the level-authoring aids (after the building zones). Idempotent.
void RegisterEditorTypes();
