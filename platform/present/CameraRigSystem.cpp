/*
 * Holds three lists, for cameras, virtual cameras and brains, all handled by the same templates:
 * AddTo, RemoveFrom and Live, which picks the usable entries. Components enter on enabling and
 * leave on disabling. Once per frame AfterLateUpdate poses the virtual cameras and then steps the
 * brains, which call back into HighestPriority.
 */
#include "platform/present/CameraRigSystem.h"

#include "platform/present/Camera.h"
#include "platform/present/CameraBrain.h"
#include "platform/present/VirtualCamera.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

CameraRigSystem* CameraRigSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->System<CameraRigSystem>() : nullptr;
}

CameraRigSystem* CameraRigSystem::Existing() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<CameraRigSystem>() : nullptr;
}

template <class T> void CameraRigSystem::AddTo(std::vector<Entry<T>>& list, T& object) {
    // An object already listed keeps its place, so adding it twice does not change the enabling
    // order.
    for (const Entry<T>& e : list) {
        if (e.object == &object) return;
    }
    list.push_back(Entry<T>{object.handle(), &object});
}

template <class T> void CameraRigSystem::RemoveFrom(std::vector<Entry<T>>& list, T& object) {
    std::erase_if(list, [&object](const Entry<T>& e) { return e.object == &object; });
}

template <class T> std::vector<T*> CameraRigSystem::Live(const std::vector<Entry<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Entry<T>& e : list) {
        // The handle is resolved before the pointer is used, because an entry may outlast its
        // object and leave `object` dangling. The result is a separate vector, so Add or Remove
        // calls during a loop over it do not disturb the iteration.
        if (Object::Resolve(e.handle) && e.object->isActiveAndEnabled()) out.push_back(e.object);
    }
    return out;
}

void CameraRigSystem::Add(Camera& camera) {
    AddTo(cameras_, camera);
}
void CameraRigSystem::Remove(Camera& camera) {
    RemoveFrom(cameras_, camera);
}
void CameraRigSystem::Add(VirtualCamera& camera) {
    AddTo(virtualCameras_, camera);
    // Stamped even when AddTo found the camera already listed, so adding it again lifts it above
    // others of equal priority.
    camera.activation_ = NextActivation();
}
void CameraRigSystem::Remove(VirtualCamera& camera) {
    RemoveFrom(virtualCameras_, camera);
}
void CameraRigSystem::Add(CameraBrain& brain) {
    AddTo(brains_, brain);
}
void CameraRigSystem::Remove(CameraBrain& brain) {
    RemoveFrom(brains_, brain);
}

std::vector<Camera*> CameraRigSystem::cameras() const {
    return Live(cameras_);
}

VirtualCamera* CameraRigSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Live(virtualCameras_)) {
        // Priorities 10, 10 and 5 with stamps 1, 3 and 4 choose the second: the stamp counts only
        // between equal priorities.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activation_ > best->activation_)) {
            best = v;
        }
    }
    return best;
}

void CameraRigSystem::AfterLateUpdate() {
    // All virtual cameras are posed before any brain runs; in one mixed loop a brain could read a
    // pose from the frame before.
    for (VirtualCamera* v : Live(virtualCameras_))
        v->UpdatePose();
    for (CameraBrain* brain : Live(brains_)) {
        // Each brain picks its own clock, so one can go on gliding while game time is slowed or
        // stopped.
        brain->Step(brain->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

} // namespace engine
