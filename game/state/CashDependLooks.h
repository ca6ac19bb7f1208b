#pragma once
// Small components that give an object, at its first run, the look of the level's cash (or of a
// given currency): colour, material, icon, particle sprite or one of several object sets. Without
// a currency manager in the level they leave the authored look.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class MeshRenderer;
class ParticleSystem;
} // namespace engine
class CurrencyData;
class UniversalProjectile;

// The image takes the level cash record's colour.
class CashDependColor : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image; // taken from its own object when created

    void Awake() override;
    void Start() override;
    void SetByType(CurrencyType type);
};

// The mesh renderer takes the level cash record's material.
class CashDependMaterial : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer; // taken from its own object when created

    void Awake() override;
    // No renderer: the error line "No Mesh Renderer found in <name>".
    void Start() override;
};

// The image takes the level cash record's icon `cashIconId`; reward windows fly its icons.
class CashDependObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    int32_t cashIconId = 0;
    engine::Ref<UniversalProjectile> universalProjectile; // optional

    void Start() override;
    void SetByType(CurrencyType type);
    // Fires the emitter's icons when one is set.
    void ShowFlyingProjectiles();
};

// The particle system's first texture-sheet sprite becomes the level cash record's icon 5.
class CashDependVFX : public engine::Behaviour {
public:
    static constexpr int kIconId = 5;
    engine::Ref<engine::ParticleSystem> particleSystem; // taken from its own object when created

    void Awake() override;
    // No particle system: the error line "No Particle System found in <name>".
    void Start() override;
};

// Of several object sets, the level cash's is shown and the others hidden.
class CurrencyDependObject : public engine::Behaviour {
public:
    struct Variations {
        CurrencyType type = CurrencyType::greenCash;
        std::vector<engine::Ref<engine::GameObject>> objects;
    };

    bool InitOnStart = false;
    std::vector<Variations> currencyVariations;

    void Start() override;
    // In list order: each variation's objects shown exactly when its type is `type` (an object
    // in two variations ends as the later one says).
    void SetByType(CurrencyType type);
};
