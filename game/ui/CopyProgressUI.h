#pragma once
// A second progress fill that mirrors another one (or takes a value of its own).

#include "platform/core/Component.h"

namespace engine {
class Image;
}

class CopyProgressUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> originalProgress;
    engine::Ref<engine::Image> copyProgress;

    // copyProgress's fill := originalProgress's fill.
    void Copy();
    // copyProgress's fill := value (clamped to 0..1 by the image).
    void Set(float value);
};
