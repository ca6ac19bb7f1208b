#pragma once
// What draws an object: its material slots and whether it is shown. Materials in the slots are
// shared (assets, or instances made for this renderer); material() and materials() give the
// renderer its own copies, made on first use, which replace the shared ones in the slots and live
// as long as the renderer.

#include "platform/core/Component.h"
#include "platform/present/Material.h"
#include "platform/present/MaterialProperties.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Renderer : public Behaviour {
public:
    // ---- level data ----
    std::vector<Ref<Material>> sharedMaterials;
    int sortingOrder = 0;

    // The first slot (null when there is none or it is empty).
    Material* sharedMaterial() const;
    // Puts `material` in the first slot (adding one when there is none).
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of the first slot's material, made on first use; null without one.
    Material* material();
    // The same as SetSharedMaterial: the slot takes `material` itself.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Own copies of every slot (empty slots give null).
    std::vector<Material*> materials();

    // Per-renderer overrides: for every slot (materialIndex -1) or for one slot. An index past the
    // slots is reported and ignored.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = -1);
    // Fills `block` with the overrides stored for that index (cleared when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = -1) const;
    bool HasPropertyBlock() const { return !blocks_.empty(); }

private:
    Material* InstanceOf(size_t slot);
    bool OwnsInstance(const Material* material) const;

    std::vector<std::unique_ptr<Material>> instances_;
    std::map<int, MaterialPropertyBlock> blocks_;
};

} // namespace engine
