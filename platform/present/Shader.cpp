/*
 * Keeps one process-wide MaterialProperties table, keyed by hashed property name, behind static
 * setters and getters. The name overloads in the header hash first and then land here, so a value
 * set by name can be read by id.
 */
#include "platform/present/Shader.h"

#include "platform/present/MaterialProperties.h"
#include "platform/present/NameHash.h"

namespace engine {
namespace {

// Built on first use, so code that runs during static initialisation elsewhere can already set
// globals.
MaterialProperties& Globals() {
    static MaterialProperties globals;
    return globals;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    return HashName(name);
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().SetFloat(id, value);
}
float Shader::GetGlobalFloat(int id) {
    return Globals().GetFloat(id);
}
void Shader::SetGlobalColor(int id, const Color& value) {
    Globals().SetColor(id, value);
}
Color Shader::GetGlobalColor(int id) {
    return Globals().GetColor(id);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    Globals().SetVector(id, value);
}
Vector4 Shader::GetGlobalVector(int id) {
    return Globals().GetVector(id);
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    Globals().SetMatrix(id, value);
}
Matrix4x4 Shader::GetGlobalMatrix(int id) {
    return Globals().GetMatrix(id);
}
void Shader::SetGlobalTexture(int id, const std::string& texture) {
    Globals().SetTexture(id, texture);
}
std::string Shader::GetGlobalTexture(int id) {
    return Globals().GetTexture(id);
}

// Hands out the live table, not a copy: later sets and ResetGlobals show through a reference that
// is still held.
const MaterialProperties& Shader::globals() {
    return Globals();
}
void Shader::ResetGlobals() {
    Globals().Clear();
}

} // namespace engine
