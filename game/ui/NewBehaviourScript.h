#pragma once
// A component some level objects carry; it does nothing.

#include "platform/core/Component.h"

class NewBehaviourScript : public engine::Behaviour {};
