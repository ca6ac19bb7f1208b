#pragma once
// Registration of the offline income, the level-up rewards and player upgrades, and the
// currency-dependent looks.

void RegisterIncomeTypes();
