#pragma once

// Registers the counter transfer strategy and busy reason types that level data can name. Idempotent.
void RegisterTransferTypes();
