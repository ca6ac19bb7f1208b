/*
 * Gives a renderer private clones of its shared materials on demand and keeps property overrides
 * by slot index. The slot list says which material is current, while instances_ owns the clones; a
 * clone is written back into its slot, so sharedMaterial() returns it from then on.
 */
#include "platform/present/Renderer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace engine {

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = Ref<Material>(material);
}

bool Renderer::OwnsInstance(const Material* material) const {
    for (const auto& own : instances_) {
        if (own.get() == material) return true;
    }
    return false;
}

// Needs a valid slot index. A slot that already holds one of our clones returns it, so repeated
// calls clone once. Two slots sharing one asset end up with two separate clones.
Material* Renderer::InstanceOf(size_t slot) {
    Material* current = sharedMaterials[slot].get();
    if (!current || OwnsInstance(current)) return current;
    instances_.push_back(current->Clone());
    Material* copy = instances_.back().get();
    sharedMaterials[slot] = Ref<Material>(copy);
    return copy;
}

Material* Renderer::material() {
    return sharedMaterials.empty() ? nullptr : InstanceOf(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i)
        out.push_back(InstanceOf(i));
    return out;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    // The range check runs before the cast to size_t, which would turn -1 into a huge index.
    if (materialIndex < -1 ||
        (materialIndex >= 0 && static_cast<size_t>(materialIndex) >= sharedMaterials.size())) {
        Debug::LogError("Renderer on '" + gameObject().name() + "': material index " +
                        std::to_string(materialIndex) + " is out of range (" +
                        std::to_string(sharedMaterials.size()) + " slots)");
        return;
    }
    if (block.isEmpty()) {
        blocks_.erase(materialIndex);
    } else {
        blocks_[materialIndex] = block;
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    // Looks up the exact index: a slot without its own entry yields a cleared block, even when a
    // -1 block is stored.
    auto it = blocks_.find(materialIndex);
    if (it == blocks_.end()) {
        block.Clear();
    } else {
        block = it->second;
    }
}

} // namespace engine
