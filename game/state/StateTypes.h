#pragma once

// Registers the level and boot types of the game state: scenes, the save cycle, the task manager.
void RegisterStateTypes();
