#pragma once
// A screen element the player drags: it follows the pointer (through the main camera, at depth 0)
// and tells the level data when a drag begins and ends.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEvents.h"

class DraggableWithEvents : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // ---- level data ----
    engine::EventSlot onBeginDragEvent;
    engine::EventSlot onEndDragEvent;

    // ---- state ----
    engine::Vector3 startPosition; // where the last drag began

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    // Without a main camera the element stays where it is.
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
