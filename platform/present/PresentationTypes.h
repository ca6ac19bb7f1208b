#pragma once

namespace engine {

// Registers the presentation components (animator, particles, audio, cameras and the virtual-camera
// rig, timeline, video, renderers), their assets (AudioClip, Material), records and enums with the
// type registry. Idempotent; call after RegisterPlatformTypes.
void RegisterPresentationTypes();

} // namespace engine
