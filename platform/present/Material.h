#pragma once
// A material as a configuration asset: shader name, main colour and texture, and named shader
// values. "_Color" is `color` and "_MainTex" is `mainTexture` with its offset and scale, whichever
// way they are set. Renderers share materials; Renderer::material() gives a renderer its own copy.

#include "platform/level/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/present/MaterialProperties.h"

#include <memory>
#include <string>

namespace engine {

class Material : public Asset {
public:
    // ---- level data ----
    std::string shader = "Standard";
    Color color = Color::white;
    std::string mainTexture; // texture name; empty means none
    Vector2 mainTextureOffset = Vector2::zero;
    Vector2 mainTextureScale = Vector2::one;
    int renderQueue = -1; // -1: the shader's own

    Material() = default;
    explicit Material(std::string name) { SetName(std::move(name)); }

    // A copy with every value, named "<name> (Instance)", owned by the caller.
    std::unique_ptr<Material> Clone() const;
    void CopyPropertiesFromMaterial(const Material& other);

    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    void SetFloat(const std::string& name, float value);
    float GetFloat(int id) const { return values_.GetFloat(id); }
    float GetFloat(const std::string& name) const;
    void SetColor(int id, const Color& value);
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const;
    void SetVector(int id, const Vector4& value) { values_.SetVector(id, value); }
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(int id) const { return values_.GetVector(id); }
    Vector4 GetVector(const std::string& name) const;
    void SetMatrix(int id, const Matrix4x4& value) { values_.SetMatrix(id, value); }
    Matrix4x4 GetMatrix(int id) const { return values_.GetMatrix(id); }
    void SetTexture(int id, const std::string& texture);
    void SetTexture(const std::string& name, const std::string& texture);
    std::string GetTexture(int id) const;
    std::string GetTexture(const std::string& name) const;
    void SetTextureOffset(int id, const Vector2& offset);
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(int id, const Vector2& scale);
    void SetTextureScale(const std::string& name, const Vector2& scale);
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(const std::string& name) const;

    // True for "_Color", "_MainTex" and anything set on this material (there is no shader to ask).
    bool HasProperty(int id) const;
    bool HasProperty(const std::string& name) const;

    // The named values besides colour and main texture.
    const MaterialProperties& values() const { return values_; }

private:
    MaterialProperties values_;
};

} // namespace engine
