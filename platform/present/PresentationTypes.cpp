/*
 * Describes the presentation components, assets, records and enums to TypeRegistry by pairing text
 * names with pointers to C++ members. RegisterPresentationTypes is the entry point and runs one
 * helper per area, general enums first. The strings are written apart from the identifiers, so
 * renaming a C++ member leaves its registered name unchanged, and a new member needs its own line
 * here. Running state, such as the clocks of the particle system and the director, is not
 * registered.
 */
#include "platform/present/PresentationTypes.h"

#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/CameraBrain.h"
#include "platform/present/Light.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Material.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/present/PlayableDirector.h"
#include "platform/present/RenderSettings.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/VideoPlayer.h"
#include "platform/present/VirtualCamera.h"

namespace engine {
namespace {

// The numbers are given by hand next to the names, so a changed or added enumerator has to be
// changed here too.
void RegisterEnums() {
    // The numbers have gaps (1, 3, 4, 9), so they cannot serve as positions in a list.
    TypeRegistry::Enum<AnimatorControllerParameterType>(
        "AnimatorControllerParameterType", {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}});
    TypeRegistry::Enum<CameraBlendStyle>("CameraBlendStyle", {{"Cut", 0}, {"EaseInOut", 1}, {"Linear", 2}});
    // These three director enums repeat the values written out in PlayableDirector.h.
    TypeRegistry::Enum<DirectorState>("DirectorState", {{"Stopped", 0}, {"Playing", 1}, {"Paused", 2}});
    TypeRegistry::Enum<DirectorUpdateMode>("DirectorUpdateMode",
                                           {{"GameTime", 0}, {"UnscaledGameTime", 1}, {"Manual", 2}});
    // None is 2 here, not 0: a zero value means Hold, which never ends by itself.
    TypeRegistry::Enum<DirectorWrapMode>("DirectorWrapMode", {{"Hold", 0}, {"Loop", 1}, {"None", 2}});
    // Numbering starts at 1, so 0 matches none of these names.
    TypeRegistry::Enum<FogMode>("FogMode", {{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});
}

// Where a method is overloaded, the cast picks the signature to register; without it the compiler
// could not tell which member is meant.
void RegisterAnimation() {
    // A plain record, registered ahead of Animator. It has one default for each value type, with
    // `type` stored beside them.
    TypeRegistry::Record<AnimatorControllerParameter>("AnimatorControllerParameter")
        .Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    // The registered name "Play" leads to PlayInBaseLayer, so the text name and the C++ name
    // differ here. SetTrigger and ResetTrigger are registered in the form that takes a parameter
    // name as text.
    TypeRegistry::Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("states", &Animator::states)
        .Field("parameters", &Animator::parameters)
        .Field("speed", &Animator::speed)
        .Method("Play", &Animator::PlayInBaseLayer)
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("Rebind", &Animator::Rebind);

    // The casts choose the forms without arguments, which pass `withChildren` as true: calling
    // "Stop" by name also stops the systems of active children and leaves their particles counted.
    // Emit has a single form and needs no cast. The fields are bound directly to the members, so a
    // negative duration or maxParticles is accepted here and treated as 0 when the component uses
    // it.
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("textureSheetSprites", &ParticleSystem::textureSheetSprites)
        .Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play))
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Method("Pause", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Pause))
        .Method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear))
        .Method("Emit", &ParticleSystem::Emit);
}

void RegisterAudio() {
    // The clip is an asset with its length as the one registered field; AudioSource below is the
    // component that plays.
    TypeRegistry::Asset<AudioClip>("AudioClip").Field("length", &AudioClip::length);
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// Camera and VirtualCamera each register a fieldOfView of their own, so setting one by name does
// not write to the other.
void RegisterCameras() {
    TypeRegistry::Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask);
    // The framing values are separate numbers for width and height, with no check here that they
    // fit together. MoveToTopOfPrioritySubqueue is the one method the camera types register.
    TypeRegistry::Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("offset", &VirtualCamera::offset)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("damping", &VirtualCamera::damping)
        .Field("screenX", &VirtualCamera::screenX)
        .Field("screenY", &VirtualCamera::screenY)
        .Field("deadZoneWidth", &VirtualCamera::deadZoneWidth)
        .Field("deadZoneHeight", &VirtualCamera::deadZoneHeight)
        .Field("softZoneWidth", &VirtualCamera::softZoneWidth)
        .Field("softZoneHeight", &VirtualCamera::softZoneHeight)
        .Method("MoveToTopOfPrioritySubqueue", &VirtualCamera::MoveToTopOfPrioritySubqueue);
    TypeRegistry::Component<CameraBrain>("CameraBrain")
        .Field("blendStyle", &CameraBrain::blendStyle)
        .Field("blendTime", &CameraBrain::blendTime)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

// Events are registered as fields beside the settings, under the same names as the C++ members.
void RegisterPlayers() {
    // Evaluate and SetTime are not in this list, so a director set to Manual is advanced by C++
    // code that calls Evaluate. The listed methods take no arguments, and "Play" also resumes a
    // paused director.
    TypeRegistry::Component<PlayableDirector>("PlayableDirector")
        .Field("duration", &PlayableDirector::duration)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
        .Field("extrapolationMode", &PlayableDirector::extrapolationMode)
        .Field("played", &PlayableDirector::played)
        .Field("paused", &PlayableDirector::paused)
        .Field("stopped", &PlayableDirector::stopped)
        .Method("Play", &PlayableDirector::Play)
        .Method("Stop", &PlayableDirector::Stop)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Resume", &PlayableDirector::Resume);
    // Unlike the director, whose length is its own `duration`, the player registers a clip
    // together with clipLength and prepareSeconds.
    TypeRegistry::Component<VideoPlayer>("VideoPlayer")
        .Field("clip", &VideoPlayer::clip)
        .Field("clipLength", &VideoPlayer::clipLength)
        .Field("prepareSeconds", &VideoPlayer::prepareSeconds)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
        .Field("started", &VideoPlayer::started)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

// Renderer is registered before the types that name it as their base. Those list only what they
// add, and the string given to Base has to match the name Renderer is registered under.
void RegisterRenderers() {
    // Only the public members are listed. Values set by property id, such as floats and matrices,
    // live in the private `values_` and have no field here.
    TypeRegistry::Asset<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("renderQueue", &Material::renderQueue);
    TypeRegistry::Component<Renderer>("Renderer")
        .Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder);
    // MeshRenderer and SkinnedMeshRenderer are siblings: each has its own `mesh`, and neither is
    // the base of the other.
    TypeRegistry::Component<MeshRenderer>("MeshRenderer")
        .Base<Renderer>("Renderer")
        .Field("mesh", &MeshRenderer::mesh);
    TypeRegistry::Component<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>("Renderer")
        .Field("mesh", &SkinnedMeshRenderer::mesh);
    // This `color` belongs to the renderer and is separate from the `color` of its materials.
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>("Renderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    TypeRegistry::Component<LineRenderer>("LineRenderer")
        .Base<Renderer>("Renderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

void RegisterLights() {
    // This enum is registered here, next to Light, and not in RegisterEnums. Spot is 0, so a zero
    // value means a spot light.
    TypeRegistry::Enum<LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
    TypeRegistry::Component<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
}

} // namespace

// RegisterEnums goes first, so the enum names are in place before the components with fields of
// those types. A new helper has to be called from here, or its types stay unregistered.
void RegisterPresentationTypes() {
    RegisterEnums();
    RegisterAnimation();
    RegisterAudio();
    RegisterCameras();
    RegisterLights();
    RegisterPlayers();
    RegisterRenderers();
}

} // namespace engine
