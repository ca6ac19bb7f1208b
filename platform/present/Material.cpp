/*
 * Stores material properties in two places: `_Color` and `_MainTex`, with the latter's offset and
 * scale, live in plain fields, and other ids go to values_. The id overloads make that choice, for
 * reads and writes alike, so a field and its property cannot drift apart. The name overloads turn
 * the name into an id and pass it on, so both forms reach the same value.
 */
#include "platform/present/Material.h"

#include "platform/present/Shader.h"

namespace engine {
namespace {

int ColorId() {
    // A function-local static asks for the id once, on the first call, and not during static
    // initialisation, when Shader's own data might not be ready.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

} // namespace

// The caller owns the copy. Its name marks it: "Stone" becomes "Stone (Instance)", and cloning
// that one adds the suffix again.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(name() + " (Instance)");
    copy->SetTypeName(typeName());
    copy->CopyPropertiesFromMaterial(*this);
    return copy;
}

// Name and type name are left alone, which is why Clone sets them itself. A field added to the
// material must be added here too, or clones will lose it.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    shader = other.shader;
    color = other.color;
    mainTexture = other.mainTexture;
    mainTextureOffset = other.mainTextureOffset;
    mainTextureScale = other.mainTextureScale;
    renderQueue = other.renderQueue;
    // Replaces the whole set: properties that only this material had are gone afterwards.
    values_ = other.values_;
}

void Material::SetFloat(const std::string& name, float value) {
    // Callers that set a property often can keep the id and skip this lookup.
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetColor(int id, const Color& value) {
    // `_Color` is written to the field and not to values_, so code that sets `color` directly and
    // code that goes through the id see the same value.
    if (id == ColorId())
        color = value;
    else
        values_.SetColor(id, value);
}
void Material::SetColor(const std::string& name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(int id) const {
    // Must test the same id as SetColor; otherwise a colour written to the field would be looked
    // for in values_.
    return id == ColorId() ? color : values_.GetColor(id);
}
Color Material::GetColor(const std::string& name) const {
    return GetColor(Shader::PropertyToID(name));
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 Material::GetVector(const std::string& name) const {
    return GetVector(Shader::PropertyToID(name));
}

void Material::SetTexture(int id, const std::string& texture) {
    // Same split as for colours: the main texture's name goes to the field.
    if (id == MainTexId())
        mainTexture = texture;
    else
        values_.SetTexture(id, texture);
}
void Material::SetTexture(const std::string& name, const std::string& texture) {
    SetTexture(Shader::PropertyToID(name), texture);
}
std::string Material::GetTexture(int id) const {
    return id == MainTexId() ? mainTexture : values_.GetTexture(id);
}
std::string Material::GetTexture(const std::string& name) const {
    return GetTexture(Shader::PropertyToID(name));
}

void Material::SetTextureOffset(int id, const Vector2& offset) {
    // Offset and scale are keyed by the texture's id, so `_MainTex` selects the fields here and in
    // SetTextureScale.
    if (id == MainTexId())
        mainTextureOffset = offset;
    else
        values_.SetTextureOffset(id, offset);
}
void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
}
Vector2 Material::GetTextureOffset(int id) const {
    return id == MainTexId() ? mainTextureOffset : values_.GetTextureOffset(id);
}
Vector2 Material::GetTextureOffset(const std::string& name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
}

void Material::SetTextureScale(int id, const Vector2& scale) {
    if (id == MainTexId())
        mainTextureScale = scale;
    else
        values_.SetTextureScale(id, scale);
}
void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    SetTextureScale(Shader::PropertyToID(name), scale);
}
Vector2 Material::GetTextureScale(int id) const {
    // Offset and scale are read separately, so setting one for a texture leaves the other as it
    // was.
    return id == MainTexId() ? mainTextureScale : values_.GetTextureScale(id);
}
Vector2 Material::GetTextureScale(const std::string& name) const {
    return GetTextureScale(Shader::PropertyToID(name));
}

bool Material::HasProperty(int id) const {
    // The two ids kept in fields count as present even if never set, since their fields always
    // hold a value; other ids must be in values_.
    return id == ColorId() || id == MainTexId() || values_.Has(id);
}
bool Material::HasProperty(const std::string& name) const {
    return HasProperty(Shader::PropertyToID(name));
}

} // namespace engine
