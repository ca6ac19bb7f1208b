/*
 * Measures and places a grid of equal cells in passes over the two axes. The width pass must come
 * first: it collects the children that the later steps count, and a Flexible grid derives its rows
 * from the width its rectangle has by then. Layout sets the cell sizes on axis 0 and both
 * coordinates on axis 1, because the arrangement can depend on the final height as well as the
 * width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 cells at 3 per line give 2 + 1 = 3
// lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : a / b + (a % b > 0 ? 1 : 0);
}

// How many cells of `cell` with `gap` between them fit in `space`; at least 1.
int CellsThatFit(float space, float cell, float gap) {
    // Cells without extent would divide by zero; the huge count puts all children on one line.
    if (cell + gap <= 0.0f) return INT_MAX;
    // The last cell has no gap after it, hence the extra gap in the space: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding errors from losing a
    // cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

} // namespace

bool GridLayoutGroup::AppendLayoutInputs(LayoutFingerprint& out) const {
    AppendBaseInputs(out);
    out.AddVector2(cellSize);
    out.AddVector2(spacing);
    out.AddInt(static_cast<int>(startCorner));
    out.AddInt(static_cast<int>(startAxis));
    out.AddInt(static_cast<int>(constraint));
    out.AddInt(constraintCount);
    return true;
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (axis == 0) {
        CollectChildren();
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixedCount();
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count(), fixedCount());
        } else {
            // Prefers a roughly square block, such as 4 columns for 10 cells, while the minimum
            // stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
        }
        // Each column brings a gap, and the one after the last is taken off again: 3 columns of
        // 100 with gaps of 10 and padding 20 need 20 + 330 - 10 = 340.
        SetLayoutInput(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                       pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
        return;
    }
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count(), fixedCount());
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixedCount();
    } else {
        RectTransform* self = rectTransform();
        float width = self ? self->rect().width : 0.0f;
        int columns = CellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rows = CeilDiv(count(), columns);
    }
    float size = pad + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInput(size, size, -1.0f, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first; the places follow with the heights.
        for (RectTransform* child : children) {
            // With both anchors on the same corner, sizeDelta is the cell's actual size and does
            // not follow the parent's.
            child->anchorMin = Vector2(0.0f, 1.0f);
            child->anchorMax = Vector2(0.0f, 1.0f);
            child->sizeDelta = cellSize;
        }
        return;
    }
    RectTransform* self = rectTransform();
    // The clamps below need n to be at least 1, as an upper bound under the lower one is
    // undefined.
    if (!self || children.empty()) return;
    Vector2 size = self->rect().size();
    int n = count();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixedCount();
        if (n > columns) rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixedCount();
        if (n > rows) columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // perLine decides where a line wraps, while the used counts measure the block that gets
    // aligned. Two cells in a row with room for five use 2 columns, so the alignment centres two
    // cells and not five.
    int perLine, usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        perLine = columns;
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    Vector2 required(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used columns: with 3 per line, cell 3 is at column 0 of row 1, and
        // from the right it moves to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

} // namespace engine
