// Presentation components and assets as level data names them: fields, references and wired calls.

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioSource.h"
#include "platform/present/CameraBrain.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/present/PlayableDirector.h"
#include "platform/present/PresentationTypes.h"
#include "platform/present/VirtualCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

using namespace engine;

namespace {

// Checks that JSON level data can create presentation components, fill their fields, link them to
// assets and objects, and wire events to their methods. Types are registered before a test runs,
// assets are loaded next, and then a level refers to them by name. Load collects the created
// objects by id so that a test can pick them out and inspect their components. Failed loads are
// checked for their message and for leaving the world unchanged.
class PresentationLevelData : public ::testing::Test {
protected:
    // Registration has to precede loading, since the data refers to component and asset types by
    // name.
    void SetUp() override {
        RegisterPlatformTypes();
        RegisterPresentationTypes();
        RegisterPresentationTypes(); // a second registration is harmless
    }
    // Assets live in a global database, so they are removed before another test looks up or loads
    // names of its own.
    void TearDown() override { AssetDatabase::Clear(); }
    // Keeps the error text from the latest call whatever the outcome, so assertions can print it
    // or search it.
    bool Load(const char* text) {
        std::string error;
        bool ok = LevelLoader::LoadAdditive(text, "fixture", error, &ids);
        lastError = error;
        return ok;
    }

    Engine engine;
    std::unordered_map<std::string, GameObject*> ids;
    std::string lastError;
};

TEST_F(PresentationLevelData, ComponentsTakeTheirFieldsAssetsAndReferences) {
    // Assets must exist before the level below names them. The lookup uses the "name" field, so
    // "bonus" is found without its file extension.
    ASSERT_NE(AssetDatabase::LoadFromText(
                  R"({"type": "AudioClip", "name": "bonus", "fields": {"length": 0.5}})", "bonus.json"),
              nullptr);
    ASSERT_NE(
        AssetDatabase::LoadFromText(
            R"({"type": "Material", "name": "path_mat", "fields": {"color": "#FF8800", "mainTexture": "arrow",
                      "mainTextureScale": [1, 4]}})",
            "path_mat.json"),
        nullptr);
    // Here "$asset" names a loaded asset and "$ref" names an object id in the same level.
    // "enabled" stands beside "fields", not inside, because it belongs to the component in
    // general. The null in sharedMaterials is deliberate: it must produce a slot with nothing in
    // it.
    ASSERT_TRUE(Load(R"({"objects": [
        {"id": "player", "name": "Player", "transform": {"position": [3, 0, 4]}},
        {"id": "sfx", "name": "Sfx", "components": [
            {"type": "AudioSource", "fields": {"clip": {"$asset": "bonus"}, "pitch": 1.2, "playOnAwake": false}}]},
        {"id": "guide", "name": "Guide", "components": [
            {"type": "LineRenderer", "fields": {"sharedMaterials": [{"$asset": "path_mat"}],
             "positions": [[0, 0, 0], [1, 0, 1]], "startWidth": 0.3}}]},
        {"id": "seat", "name": "Seat", "components": [
            {"type": "MeshRenderer", "enabled": false, "fields": {"mesh": "chair", "sharedMaterials": [null]}}]},
        {"id": "rig", "name": "Rig", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 30, "follow": {"$ref": "player"}, "offset": [0, 8, -6]}}]},
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 45}},
            {"type": "CameraBrain", "fields": {"blendStyle": "Linear", "blendTime": 0.5}}]}
    ]})"))
        << lastError;

    const AudioSource& sfx = *ids.at("sfx")->GetComponent<AudioSource>();
    ASSERT_TRUE(sfx.clip);
    EXPECT_EQ(sfx.clip->length, 0.5f);
    EXPECT_FLOAT_EQ(sfx.pitch, 1.2f);

    LineRenderer& guide = *ids.at("guide")->GetComponent<LineRenderer>();
    EXPECT_EQ(guide.positionCount(), 2);
    EXPECT_EQ(guide.sharedMaterial()->mainTexture, "arrow");
    EXPECT_EQ(guide.sharedMaterial()->mainTextureScale, Vector2(1, 4));
    // The hex pair 88 is 136, and 136 / 255 = 0.533; the tolerance covers that rounding.
    EXPECT_TRUE(Approximately(guide.sharedMaterial()->color, Color(1.0f, 0.533f, 0.0f), 2e-3f));

    const MeshRenderer& seat = *ids.at("seat")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(seat.enabled());
    EXPECT_EQ(seat.mesh, "chair");
    // A null entry still takes up a slot, so the size is 1 although the material is null.
    ASSERT_EQ(seat.sharedMaterials.size(), 1u);
    EXPECT_EQ(seat.sharedMaterial(), nullptr);

    const CameraBrain& brain = *ids.at("cam")->GetComponent<CameraBrain>();
    EXPECT_EQ(brain.blendStyle, CameraBlendStyle::Linear);
    engine.Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), Ref<VirtualCamera>(ids.at("rig")->GetComponent<VirtualCamera>()));
    // The player at (3, 0, 4) plus the offset (0, 8, -6) gives (3, 8, -2). One step is enough
    // despite the 0.5 s blend time, since a first winner is taken without a blend.
    EXPECT_TRUE(Approximately(ids.at("cam")->transform().position(), {3, 8, -2}));
}

TEST_F(PresentationLevelData, WiredCallsReachAnimatorsAndEffects) {
    // The director starts by itself and its stopped event makes four calls on two other objects.
    // Targets are object ids, and "component" picks the receiver on that object. The arguments
    // cover a string, a number and none at all.
    ASSERT_TRUE(Load(R"({"objects": [
        {"id": "anim", "name": "Door", "components": [{"type": "Animator", "fields": {"states": ["Closed", "Open"]}}]},
        {"id": "fx", "name": "Confetti", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
        {"id": "tl", "name": "Cutscene", "components": [{"type": "PlayableDirector", "fields": {
            "duration": 0.25, "playOnAwake": true,
            "stopped": [{"target": "anim", "component": "Animator", "method": "Play", "arg": "Open"},
                        {"target": "anim", "component": "Animator", "method": "SetTrigger", "arg": "use"},
                        {"target": "fx", "component": "ParticleSystem", "method": "Play"},
                        {"target": "fx", "component": "ParticleSystem", "method": "Emit", "arg": 12}]}}]}
    ]})"))
        << lastError;
    const Animator& door = *ids.at("anim")->GetComponent<Animator>();
    const ParticleSystem& fx = *ids.at("fx")->GetComponent<ParticleSystem>();
    // The 0.25 s timeline lasts 15 frames: after 10 nothing has been called, after 20 the calls
    // have run.
    engine.RunFrames(10);
    // With no Play call yet, the animator rests in the first state of its list.
    EXPECT_EQ(door.GetCurrentStateName(), "Closed");
    engine.RunFrames(10);
    EXPECT_EQ(door.GetCurrentStateName(), "Open");
    EXPECT_TRUE(door.IsTriggerSet("use"));
    EXPECT_TRUE(fx.isPlaying());
    // The count is exactly the emitted 12, so playing for the remaining frames neither adds nor
    // removes particles.
    EXPECT_EQ(fx.particleCount(), 12);
}

TEST_F(PresentationLevelData, BadValuesAreReportedAndNothingIsAdded) {
    struct Case {
        const char* what;
        const char* text;
        const char* fragment;
    };
    // The first two rows use enum names that do not exist. The third points a clip field at an
    // object, which is the wrong kind of target. The expected text is a fragment, so the rest of
    // the message may change freely.
    const Case cases[] = {
        {"unknown blend style",
         R"({"objects": [{"id": "c", "components": [{"type": "CameraBrain", "fields": {"blendStyle": "Smooth"}}]}]})",
         "'Smooth' is not a value of CameraBlendStyle"},
        {"unknown parameter kind",
         R"({"objects": [{"id": "a", "components": [{"type": "Animator", "fields": {
             "parameters": [{"name": "x", "type": "Vector"}]}}]}]})",
         "'Vector' is not a value of AnimatorControllerParameterType"},
        {"clip that is not an audio clip",
         R"({"objects": [{"id": "s", "components": [{"type": "AudioSource", "fields": {"clip": {"$ref": "s"}}}]}]})",
         "AudioClip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each row, so the comparison isolates what that one failed load did to the
        // world.
        const int before = engine.world().objectCount();
        EXPECT_FALSE(Load(c.text));
        EXPECT_NE(lastError.find(c.fragment), std::string::npos) << lastError;
        EXPECT_EQ(engine.world().objectCount(), before);
    }

    LogCapture log;
    AudioClip* clip = AssetDatabase::Find<AudioClip>("");
    EXPECT_EQ(clip, nullptr);
    // The loader returns a general asset pointer. A failed load and an asset of another type both
    // end up null here, so the next assertion covers both.
    clip = dynamic_cast<AudioClip*>(AssetDatabase::LoadFromText(
        R"({"type": "AudioClip", "name": "broken", "fields": {"length": -2}})", "broken.json"));
    ASSERT_NE(clip, nullptr);
    // A negative length does not reject the asset: it is created with the length raised to 0, and
    // the problem is logged.
    EXPECT_EQ(clip->length, 0.0f);
    EXPECT_TRUE(log.ContainsFragment("AudioClip 'broken': length"));
}

} // namespace
