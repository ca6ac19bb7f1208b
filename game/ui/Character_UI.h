#pragma once
// The bubble above the player that shows carried items and earned cash. So far only the type the
// player controller points at; the display grows here.

#include "platform/core/Component.h"

class Character_UI : public engine::Behaviour {};
