#pragma once
// A picture named by its texture (video frames, render targets), drawn whole.

#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

class RawImage : public Graphic {
public:
    std::string texture;

    void FillDrawItem(UiDrawItem& item) const override;
};

} // namespace engine
