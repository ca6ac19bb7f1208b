#pragma once
// A station's work display. So far its progress image and the start handler that level data
// binds, which has nothing to do; the counter of the station's queue joins with the venue's queues.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class InteractionsUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> progressUI;

    void _StartWork() {}
};
