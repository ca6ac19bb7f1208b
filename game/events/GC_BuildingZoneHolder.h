#pragma once
// The badge on a building zone that shows how many event items its build grants. So far the
// image and the count; its look grows here.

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
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;

    // The image shows `sprite`, the label `count` (each when wired).
    void SetHolder(const std::string& sprite, int32_t count);
};
