#pragma once

// The shop's widgets and tab strip, the settings and language screens and the rate-us flow.
void RegisterShopWindowTypes();
