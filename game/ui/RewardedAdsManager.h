#pragma once
// An empty marker component kept for level data that still names it.

#include "platform/core/Component.h"

class RewardedAdsManager : public engine::Behaviour {};
