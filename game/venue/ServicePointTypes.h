#pragma once
// Registers the side roads: photobooths, coffee tables, restrooms, their places, the bar standing
// area. Must run before the transfer types (which name them too).
void RegisterServicePointTypes();

// Registers the scene-bound hand-overs. Their handlers take a counter: run after the counter's
// registration, or the data's counter argument would match no type and reach them as null.
void RegisterTransitionTypes();
