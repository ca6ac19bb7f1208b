#pragma once
// Loads a level by build index a number of real seconds after it starts (the placeholder boot
// level uses it to go on to the first cinema).

#include "platform/core/Component.h"

namespace engine {

class LoadSceneOnStart : public Behaviour {
public:
    int buildIndex = 1;
    float delaySeconds = 0.0f;

    void Start() override;

private:
    Sequence LoadAfterDelay(float seconds, int index);
};

} // namespace engine
