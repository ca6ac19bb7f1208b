#pragma once
// The badge on a building zone that shows how many event items its build grants. The zone
// shows it only for an amount above 0.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class GC_BuildingZoneHolder : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Text> _itemCountText;

    // The image shows `sprite`, the label `count` in decimal (each when wired).
    void SetHolder(const std::string& sprite, int32_t count);
};
