#pragma once
// Runs the layout of a subtree now. The engine lays out the canvases that changed after LateUpdate
// each frame; code that reads sizes or places right after changing a layout calls this first.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Sizes bottom-up then places top-down, widths first, then heights, for every enabled layout
    // group and content size fitter in `root`'s active subtree; then syncs the Transforms there.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The frame's pass finds changed canvases itself; nothing to mark. Kept for the callers' sake.
    static void MarkLayoutForRebuild(RectTransform&) {}
};

} // namespace engine
