#pragma once
// An empty marker component kept by the level data.

#include "platform/core/Component.h"

class TondrelManager : public engine::Behaviour {};
