/*
 * Lays out one subtree on the spot, through a temporary node set that is built from the root
 * before it runs.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/CanvasCache.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutNodes nodes;
    nodes.Build(root);
    nodes.Run();
}

} // namespace engine
