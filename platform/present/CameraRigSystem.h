#pragma once
// Keeps the enabled cameras, virtual cameras and camera brains of the running engine, and after
// LateUpdate moves every live virtual camera to its follow / look-at pose, then lets every brain
// drive its camera from the winning virtual camera.

#include "platform/core/Engine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

class CameraRigSystem : public EngineSystem {
public:
    // The system of the running engine, created on first use; null without an engine.
    static CameraRigSystem* Current();
    // Like Current, but never creates it (for components leaving).
    static CameraRigSystem* Existing();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    // Also stamps the camera's activation number (later wins among equal priorities).
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;
    // The live virtual camera of highest priority; among equal priorities the one enabled (or
    // moved to the top) last. Null when none is live.
    VirtualCamera* HighestPriority() const;
    uint64_t NextActivation() { return ++activations_; }

    void AfterLateUpdate() override;

private:
    template <class T> struct Entry {
        Handle handle;
        T* object = nullptr;
    };
    template <class T> static void AddTo(std::vector<Entry<T>>& list, T& object);
    template <class T> static void RemoveFrom(std::vector<Entry<T>>& list, T& object);
    template <class T> static std::vector<T*> Live(const std::vector<Entry<T>>& list);

    std::vector<Entry<Camera>> cameras_;
    std::vector<Entry<VirtualCamera>> virtualCameras_;
    std::vector<Entry<CameraBrain>> brains_;
    uint64_t activations_ = 0;
};

} // namespace engine
