#pragma once

// Registers the counter transfer strategy and busy reason types that level data can name. Idempotent.
void RegisterTransferTypes();

// Registers the bars' shared slow-down. Its handlers take a counter: run after the counter's
// registration.
void RegisterBarsDelayTypes();
