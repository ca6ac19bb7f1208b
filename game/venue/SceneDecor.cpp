/*
 * Animates three independent decorations from frame callbacks. The scrolling texture derives its
 * offset from absolute time, while the obstacle adds a small turn per frame. The sky resolves its
 * references when enabled, publishes sun and camera values to shaders in Update, and resets its
 * rotation in LateUpdate.
 */
#include "game/venue/SceneDecor.h"

#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Application.h"
#include "platform/math/Quaternion.h"
#include "platform/present/Camera.h"
#include "platform/present/Shader.h"
#include "platform/time/Time.h"

void UVscroll::Update() {
    engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer) return;
    const std::vector<engine::Material*> slots = renderer->materials();
    if (materialId < 0 || static_cast<size_t>(materialId) >= slots.size() ||
        !slots[static_cast<size_t>(materialId)]) {
        // The flag is never cleared, so a different bad slot later on stays silent.
        if (!reported_)
            engine::Debug::LogWarning("UVscroll: " + gameObject().name() + " has no material in slot " +
                                      std::to_string(materialId));
        reported_ = true;
        return;
    }
    // At 10 seconds and speed 0.5 the offset is 5. Since the whole elapsed time is multiplied,
    // changing a speed during play makes the texture jump.
    const float t = engine::Time::time;
    slots[static_cast<size_t>(materialId)]->SetTextureOffset(
        "_MainTex", engine::Vector2(t * scrollSpeedX, t * scrollSpeedY));
}

void moveObstacle::Update() {
    // Scaling by frame time keeps the rate steady: speed 5 over a 0.02 second frame turns 0.1
    // degrees.
    transform().Rotate(engine::Vector3(0.0f, speed * engine::Time::deltaTime, 0.0f));
}

void skyController::OnEnable() {
    if (!_rendy) _rendy = gameObject().GetComponent<engine::Renderer>();
    // A sun assigned in level data is kept; the search runs only when none is set.
    if (!directional) {
        for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
            if (light->type == engine::LightType::Directional) {
                directional = light;
                break;
            }
        }
    }
    if (engine::Renderer* renderer = _rendy.get()) renderer->SetEnabled(engine::Application::isPlaying);
}

void skyController::Update() {
    if (const engine::Light* sun = directional.get()) {
        // Forward is the way the light shines, so its negation points towards the sun.
        const engine::Vector3 back = -sun->transform().forward();
        engine::Shader::SetGlobalVector("_SunDirection", engine::Vector4(back.x, back.y, back.z, 0.0f));
        engine::Shader::SetGlobalColor("_Directional", sun->color);
    }
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 p = cam->transform().position();
        engine::Shader::SetGlobalVector("_Off",
                                        engine::Vector4(p.x * skyDynamics, p.z * skyDynamics, 0.0f, 0.0f));
    }
}

void skyController::LateUpdate() {
    transform().SetRotation(engine::Quaternion::identity);
}
