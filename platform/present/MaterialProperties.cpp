/*
 * Keeps shader values in a separate map for each kind, so one id can hold a float, a colour and a
 * texture side by side without one replacing another. The typed getters go through one shared
 * lookup and differ in the map they read and the default they pass. Has, empty, Clear and
 * MergeFrom have to visit all seven maps, so a new kind of value must be added to each of them.
 */
#include "platform/present/MaterialProperties.h"

namespace engine {
namespace {

// Returns a copy, so the result stays valid when the map changes later. `found` is written on a
// miss as well as on a hit, so the caller need not initialise it.
template <class M, class V> V Lookup(const M& map, int id, const V& fallback, bool* found) {
    auto it = map.find(id);
    if (found) *found = it != map.end();
    return it == map.end() ? fallback : it->second;
}

// Ids that only `into` has are kept: {1: 0.5, 2: 1} merged with {2: 3} gives {1: 0.5, 2: 3}.
template <class M> void Merge(M& into, const M& from) {
    for (const auto& [id, value] : from)
        into[id] = value;
}

} // namespace

float MaterialProperties::GetFloat(int id, float fallback, bool* found) const {
    return Lookup(floats_, id, fallback, found);
}
Color MaterialProperties::GetColor(int id, const Color& fallback, bool* found) const {
    return Lookup(colors_, id, fallback, found);
}
Vector4 MaterialProperties::GetVector(int id, const Vector4& fallback, bool* found) const {
    return Lookup(vectors_, id, fallback, found);
}
Matrix4x4 MaterialProperties::GetMatrix(int id, const Matrix4x4& fallback, bool* found) const {
    return Lookup(matrices_, id, fallback, found);
}
// A texture set to the empty name and one never set give the same result; only `found` tells them
// apart.
std::string MaterialProperties::GetTexture(int id, bool* found) const {
    return Lookup(textures_, id, std::string(), found);
}
Vector2 MaterialProperties::GetTextureOffset(int id, bool* found) const {
    return Lookup(offsets_, id, Vector2::zero, found);
}
Vector2 MaterialProperties::GetTextureScale(int id, bool* found) const {
    return Lookup(scales_, id, Vector2::one, found);
}

// An offset or scale alone is enough; the id needs no texture name.
bool MaterialProperties::Has(int id) const {
    return floats_.count(id) || colors_.count(id) || vectors_.count(id) || matrices_.count(id) ||
           textures_.count(id) || offsets_.count(id) || scales_.count(id);
}

bool MaterialProperties::empty() const {
    return floats_.empty() && colors_.empty() && vectors_.empty() && matrices_.empty() && textures_.empty() &&
           offsets_.empty() && scales_.empty();
}

void MaterialProperties::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    matrices_.clear();
    textures_.clear();
    offsets_.clear();
    scales_.clear();
}

// Replacement is per kind: a float in `other` leaves our colour under the same id in place.
void MaterialProperties::MergeFrom(const MaterialProperties& other) {
    Merge(floats_, other.floats_);
    Merge(colors_, other.colors_);
    Merge(vectors_, other.vectors_);
    Merge(matrices_, other.matrices_);
    Merge(textures_, other.textures_);
    Merge(offsets_, other.offsets_);
    Merge(scales_, other.scales_);
}

} // namespace engine
