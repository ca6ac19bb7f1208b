#pragma once

// Registers the cinema hall, seat, projector and rewinder types that level data can name. Idempotent.
void RegisterShowTypes();
