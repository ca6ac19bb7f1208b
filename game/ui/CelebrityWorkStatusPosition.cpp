/*
 * Keeps a screen marker over a celebrity while that object is active, and otherwise switches its
 * own object off. That ends its updates too, so something else has to switch it on again.
 */
#include "game/ui/CelebrityWorkStatusPosition.h"

#include "game/player/CameraControl.h"
#include "platform/core/GameObject.h"
#include "platform/present/Camera.h"
#include "platform/present/Screen.h"
#include "platform/ui/RectTransform.h"

void CelebrityWorkStatusPosition::Start() {
    if (const CameraControl* rig = CameraControl::instance.get()) mainCamera = rig->brainCamera;
}

void CelebrityWorkStatusPosition::Update() {
    const engine::GameObject* celebrity = celebrityObj.get();
    if (!celebrity || !celebrity->activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    const engine::Camera* camera = mainCamera.get();
    engine::RectTransform* marker = uiStatus.get();
    if (!camera || !marker) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(celebrity->transform().position());
    marker->SetPosition(engine::Vector3(screen.x, screen.y, marker->position().z));
}

// The z test rejects points behind the camera, whose x and y can still land inside the screen. On
// a screen 1000 wide with a 0.1 side margin, x = 500 passes and x = 50 fails.
bool CelebrityWorkStatusPosition::IsVisibleWithMargins(const engine::Vector3& p) const {
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    return p.z > 0.0f && p.x > width * marginHorizontalPercentage &&
           p.x < width * (1.0f - marginHorizontalPercentage) && p.y > height * marginBottomPercentage &&
           p.y < height * (1.0f - marginTopPercentage);
}
