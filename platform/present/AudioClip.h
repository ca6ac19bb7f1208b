#pragma once
// A sound as a configuration asset: its name (the asset name) and its length. No samples are
// held; the window may play a file of the same name.

#include "platform/level/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    float length = 0.0f; // seconds at pitch 1; a negative length is reported and taken as 0

    void OnLoaded() override;
};

} // namespace engine
