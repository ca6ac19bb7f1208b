#pragma once
// Registration of the economy's types for level data (currencies, wallet registry, leveling,
// sound effects) and the names of the currency enums as logs and analytics write them.

#include "game/state/CurrencyType.h"

#include <string>

// Registers CurrencyType, CurrencyCategory, CurrencyData, CurrencyDataManager, LevelingSystem,
// SoundManager and GUIManager. Idempotent.
void RegisterEconomyTypes();

// The value's name ("greenCash"); a number outside the enum is written in decimal.
std::string CurrencyTypeName(CurrencyType type);
// The value's name ("soft"); a number outside the enum is written in decimal.
std::string CurrencyCategoryName(CurrencyCategory category);
