/*
 * Gives checked access to the points of a line. SetPositionCount sizes the list, and SetPosition
 * and GetPosition work only inside that size; bad arguments are logged with the object's name and
 * leave the points unchanged.
 */
#include "platform/present/LineRenderer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <string>

namespace engine {
namespace {

void ReportIndex(const GameObject& owner, int index, int count) {
    Debug::LogError("LineRenderer on '" + owner.name() + "': position index " + std::to_string(index) +
                    " is out of range (" + std::to_string(count) + " positions)");
}

} // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Debug::LogError("LineRenderer on '" + gameObject().name() + "': position count " +
                        std::to_string(count) + " is negative; kept " + std::to_string(positionCount()));
        return;
    }
    // Points below the new count keep their values: going from 3 to 5 adds two at zero.
    positions.resize(static_cast<size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, const Vector3& point) {
    // SetPosition does not grow the list, so the count must be set first. Negatives are caught
    // before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= positionCount()) {
        ReportIndex(gameObject(), index, positionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        ReportIndex(gameObject(), index, positionCount());
        return Vector3::zero;
    }
    return positions[static_cast<size_t>(index)];
}

} // namespace engine
