/*
 * Moves the element from pointer callbacks; the start position is stored before the begin event
 * fires, so its listeners can already read it.
 */
#include "game/ui/DraggableWithEvents.h"

#include "platform/core/Transform.h"
#include "platform/present/Camera.h"

void DraggableWithEvents::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    startPosition = transform().position();
    onBeginDragEvent.Invoke();
}

void DraggableWithEvents::OnDrag(engine::PointerEventData& eventData) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The position is set outright, without keeping the offset at which the element was grabbed.
    transform().SetPosition(
        camera->ScreenToWorldPoint(engine::Vector3(eventData.position.x, eventData.position.y, 0.0f)));
}

void DraggableWithEvents::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    onEndDragEvent.Invoke();
}
