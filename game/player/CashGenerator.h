#pragma once
// A place where visitors pay: it adds their reward to its cash stack. So far only the profit
// multiplier that the player's stats drive; the payments grow here.

#include "platform/core/Component.h"

class CashGenerator : public engine::MonoBehaviour {
public:
    float multiplier = 1.0f; // profit multiplier, written by the player's stats
};
