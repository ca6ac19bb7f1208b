#pragma once
// Registration of the live-event types that level data can name.

// Idempotent: a second call registers nothing new.
void RegisterEventsTypes();
