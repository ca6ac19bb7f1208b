#pragma once
// Cells of one size in rows and columns. The constraint fixes the number of columns or rows;
// Flexible fits as many columns (or rows, for a vertical start axis) as the width allows. Cells
// fill from startCorner along startAxis; the block of cells is placed by childAlignment.

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows for the fixed constraints; values below 1 count as 1.
    int32_t constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    bool AppendLayoutInputs(LayoutFingerprint& out) const override;

private:
    int count() const { return static_cast<int>(rectChildren().size()); }
    int fixedCount() const { return constraintCount < 1 ? 1 : constraintCount; }
};

} // namespace engine
