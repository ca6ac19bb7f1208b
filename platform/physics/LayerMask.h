#pragma once
// Layer names and masks. A layer is 0..31; bit n of a mask selects layer n. The name table is a
// project setting shared by every engine: 0 "Default", 2 "Ignore Raycast" and 5 "UI" are named
// from the start, the game names the others at start-up with SetLayerName.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int32_t value = 0;

    // The mask of the named layers. An unknown name adds nothing and logs a warning.
    static int32_t GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names> static int32_t GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
    // The lowest layer with this name, or -1.
    static int NameToLayer(std::string_view layerName);
    // The name of `layer` ("" for an unnamed or out-of-range layer).
    static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it). Returns false, with an error, when `layer` is not 0..31.
    static bool SetLayerName(int layer, std::string_view layerName);
    // Back to the start-up table (tests).
    static void ResetLayerNames();

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<uint32_t>(value) & (uint32_t(1) << layer)) != 0;
    }
};

} // namespace engine
