#pragma once
// Registration of the live-event types that level data can name.

// Idempotent: a second call registers nothing new.
void RegisterEventsTypes();

// The film festival's calendar, manager and level switch.
void RegisterFestivalTypes();
// The hidden-objects hunt and its reward track.
void RegisterHiddenObjectsTypes();
