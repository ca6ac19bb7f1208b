#pragma once
// Registers the hired staff, their states and the store's staff bonuses. Idempotent.

void RegisterStaffTypes();
