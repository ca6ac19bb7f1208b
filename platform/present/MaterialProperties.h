#pragma once
// Named shader values (floats, colours, vectors, matrices, texture names with their offset and
// scale), keyed by the property id of the name (Shader::PropertyToID). Materials hold one set;
// MaterialPropertyBlock is a set of per-renderer overrides.

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

#include <map>
#include <string>

namespace engine {

class MaterialProperties {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetMatrix(int id, const Matrix4x4& value) { matrices_[id] = value; }
    // A texture by name; empty means none.
    void SetTexture(int id, const std::string& texture) { textures_[id] = texture; }
    void SetTextureOffset(int id, const Vector2& offset) { offsets_[id] = offset; }
    void SetTextureScale(int id, const Vector2& scale) { scales_[id] = scale; }

    // Each getter gives `fallback` when the property was never set; `found` (optional) tells which.
    float GetFloat(int id, float fallback = 0.0f, bool* found = nullptr) const;
    Color GetColor(int id, const Color& fallback = Color::clear, bool* found = nullptr) const;
    Vector4 GetVector(int id, const Vector4& fallback = Vector4::zero, bool* found = nullptr) const;
    Matrix4x4 GetMatrix(int id, const Matrix4x4& fallback = Matrix4x4::identity, bool* found = nullptr) const;
    std::string GetTexture(int id, bool* found = nullptr) const;
    Vector2 GetTextureOffset(int id, bool* found = nullptr) const; // (0, 0) when unset
    Vector2 GetTextureScale(int id, bool* found = nullptr) const;  // (1, 1) when unset

    // Whether any value was set under `id`.
    bool Has(int id) const;
    bool empty() const;
    void Clear();
    // Values of `other` replace ours where both have them.
    void MergeFrom(const MaterialProperties& other);

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, Matrix4x4> matrices_;
    std::map<int, std::string> textures_;
    std::map<int, Vector2> offsets_;
    std::map<int, Vector2> scales_;
};

// Per-renderer overrides of material values (see Renderer::SetPropertyBlock).
class MaterialPropertyBlock : public MaterialProperties {
public:
    bool isEmpty() const { return empty(); }
};

} // namespace engine
