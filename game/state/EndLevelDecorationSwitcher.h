#pragma once
// The next-cinema preview at the end of a cinema's chain. The controller hands itself over when
// it first runs; the preview itself comes with the level-end feature.

#include "platform/core/Component.h"

class ScenesController;

class EndLevelDecorationSwitcher : public engine::MonoBehaviour {
public:
    void Init(ScenesController& controller);

private:
    engine::Ref<ScenesController> controller_;
};
