#pragma once
// Marks a pooled celebrity character with the catalogue entry it plays, so exits can hand it back
// to the celebrity pool.

#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"

class CelebrityID : public engine::Behaviour {
public:
    engine::Ref<CelebrityData> data;
};
