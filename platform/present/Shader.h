#pragma once
// Shader property ids and the values set for every material at once (global shader values).
// Globals are process-wide, like the render settings: tests that set them call ResetGlobals.

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"

#include <string>
#include <string_view>

namespace engine {

class MaterialProperties;

class Shader {
public:
    // Stable id of a property name (any text), the same as Animator::StringToHash.
    static int PropertyToID(std::string_view name);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(const std::string& name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(const std::string& name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(const std::string& name) { return GetGlobalColor(PropertyToID(name)); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(const std::string& name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static Matrix4x4 GetGlobalMatrix(int id);
    // Textures by name; empty means none.
    static void SetGlobalTexture(int id, const std::string& texture);
    static std::string GetGlobalTexture(int id);

    // Every global value (the window reads them when drawing).
    static const MaterialProperties& globals();
    static void ResetGlobals();
};

} // namespace engine
