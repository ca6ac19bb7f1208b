#pragma once
// The coffee tables: the photobooths' place model, published under its own instance so that the
// two points are reached separately.

#include "game/venue/PhotoboothsController.h"
#include "platform/core/Instance.h"

class CoffeeController : public PhotoboothsController {
public:
    // The last coffee point created wins.
    static inline engine::Ref<CoffeeController> instance;

    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }
};
