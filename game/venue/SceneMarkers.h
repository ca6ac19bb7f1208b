#pragma once
// Markers without behaviour: a `Boss` character counts as a person for doors; `LevelManagers`
// marks the object that holds a level's managers.

#include "platform/core/Component.h"

class Boss : public engine::Behaviour {};

class LevelManagers : public engine::Behaviour {};
