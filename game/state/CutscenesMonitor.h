#pragma once
// Knows the level's cut-scene controllers (those on its own object and below it, switched on or
// not) and tells the advert managers whether one of them plays, so no advert interrupts one.

#include "platform/core/Component.h"

#include <vector>

class PlayableDirectorController;

class CutscenesMonitor : public engine::Behaviour {
public:
    std::vector<engine::Ref<PlayableDirectorController>> cutscenesList;

    // True while a listed controller plays.
    bool IsAnyCutscenePlaying() const;

    // Lists every controller on this object and its descendants, inactive ones included (a
    // cut-scene switched on later must hold adverts back too), in hierarchy order.
    void Start() override;
};
