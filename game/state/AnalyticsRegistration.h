#pragma once

// Registers the analytics vocabulary enums, the analytics components, the remote parameter assets,
// the remote-configuration applier and the timer widget. Idempotent.
void RegisterAnalyticsTypes();
