/*
 * Keeps one process-wide table of 32 layer names and translates between names, layer numbers and
 * mask bits. Lookups scan the table as it is at the call, so masks built from names must be made
 * after the names are set.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Debug.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[2] = "Ignore Raycast";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on first use, so a call made during static initialisation already finds the default
    // names.
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

} // namespace

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int32_t mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("LayerMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // Done in unsigned because layer 31 is the sign bit. Layers 0 and 5 give 1 | 32 = 33.
        mask = static_cast<int32_t>(static_cast<uint32_t>(mask) | (uint32_t(1) << layer));
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == layerName) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

bool LayerMask::SetLayerName(int layer, std::string_view layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is outside 0..31; name '" +
                        std::string(layerName) + "' not set");
        return false;
    }
    Names()[layer] = std::string(layerName);
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

} // namespace engine
