#pragma once
// A polyline (the guide path): its points, width and colour along the line. Points are world
// positions when `useWorldSpace`, else positions in the object's own space.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/present/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    // ---- level data ----
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false; // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops the last points; negative counts are reported.
    void SetPositionCount(int count);
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    // `index` in [0, positionCount()); out of range is reported and changes nothing.
    void SetPosition(int index, const Vector3& point);
    // Out of range is reported and gives zero.
    Vector3 GetPosition(int index) const;
    // Both ends the same width.
    void SetWidth(float width) { startWidth = endWidth = width; }
};

} // namespace engine
