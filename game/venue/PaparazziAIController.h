#pragma once
// The level's paparazzi: each celebrity arrival brings a group, one a second, that walks from the
// start point to the stand points (shared in turn when there are fewer points than paparazzi),
// shoots while the celebrity stays and leaves with it.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

class PaparazziAIController : public engine::Behaviour {
public:
    static constexpr float kCreateInterval = 1.0f;

    static inline engine::Ref<PaparazziAIController> instance; // the last one created wins

    // ---- level data ----
    int32_t paparazziCount = 3; // per arrival
    engine::Ref<engine::Transform> paparazziStartPosition;
    std::vector<engine::Ref<engine::Transform>> paparazziStendPosition;
    engine::Ref<engine::Transform> paparazziExitPosition;

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> paparazzi; // the current group, one slot each

    // The exit's position; without one (bad level data) the start point's, else the controller's.
    engine::Vector3 PaparazziExitPosition() const;
    // A fresh group of paparazziCount slots, filled one a second from 1 s on. Without a stand point
    // it logs and creates none.
    void CreatePaparazzi();
    // Paparazzo `posInArray` from the character pool, sent to its stand point; an empty pool
    // leaves the slot empty.
    void CreateNewPaparazzi(int posInArray);
    // Stand point posInArray modulo their number.
    engine::Vector3 GetPositionToStand(int posInArray) const;

    void Awake() override;

private:
    engine::Sequence CreateGroup(int count);
};
