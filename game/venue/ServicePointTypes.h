#pragma once
// Registers the side roads: photobooths, coffee tables, restrooms, their places, the bar standing
// area and the scene-bound hand-overs. Must run before the transfer types (which name them too).
void RegisterServicePointTypes();
