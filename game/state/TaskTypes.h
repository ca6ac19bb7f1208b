#pragma once
// Registration of the task chain, the prestige rebuild and the level-end types.

void RegisterTaskTypes();
