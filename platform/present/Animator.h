#pragma once
// Animation state machine driven by named parameters, as a state model: code sets parameters and
// plays states; tests and the window read them. There is no clip evaluation and no transition
// graph: `controller` and `states` only name what the artist's machine holds.
//
// Parameters are addressed by name or by the id of the name (StringToHash). Setting a parameter
// that was not declared creates it with the kind of the setter; setting a declared one with a
// setter of another kind logs a warning and changes nothing. Triggers stay set until
// ConsumeTrigger, ResetTrigger, Play or Rebind takes them (there are no transitions to take them).

#include "platform/core/Component.h"
#include "platform/present/PresentationSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numbers as level data and saved tools know them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter declared by level data, with its value after Rebind.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

class Animator : public Behaviour, public TimedPresentation {
public:
    // Any text; see HashName.
    static int StringToHash(std::string_view name);

    // ---- level data ----
    std::string controller;          // name of the state machine (data only)
    std::vector<std::string> states; // known state names; the first is the entry state
    // Declared parameters and their defaults; taken when the animator wakes and again at Rebind.
    std::vector<AnimatorControllerParameter> parameters;
    float speed = 1.0f; // playback speed of the state clocks (0 holds them)

    // ---- parameters ----
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value, &name); }
    void SetBool(int id, bool value) { SetBool(id, value, nullptr); }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value, &name); }
    void SetFloat(int id, float value) { SetFloat(id, value, nullptr); }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value, &name); }
    void SetInteger(int id, int value) { SetInteger(id, value, nullptr); }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), true, &name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, nullptr); }
    void ResetTrigger(const std::string& name) { SetTriggerValue(StringToHash(name), false, &name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, nullptr); }
    bool IsTriggerSet(const std::string& name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;
    // For state logic: whether the trigger was set; it is cleared either way.
    bool ConsumeTrigger(const std::string& name) { return ConsumeTrigger(StringToHash(name)); }
    bool ConsumeTrigger(int id);

    // A parameter of that name exists (declared or created by a setter), optionally of that kind.
    bool HasParameter(const std::string& name) const;
    bool HasParameter(const std::string& name, AnimatorControllerParameterType type) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // ---- states ----
    // Makes `stateName` the current state of `layer` (-1 means the base layer 0) and restarts its
    // clock. With a `states` list, a name outside it logs a warning and changes nothing; without
    // one any name is taken. Clears every set trigger. A layer below -1 logs an error.
    void Play(const std::string& stateName, int layer = -1);
    // The same by state id; an id not in `states` is taken with an empty name when `states` is empty.
    void Play(int stateId, int layer = -1);
    // Parameters back to their defaults (created ones to zero / false), triggers cleared, every
    // layer back to the entry state with its clock at 0.
    void Rebind();

    // Empty text for a layer that never played a state and has no entry state.
    const std::string& GetCurrentStateName(int layer = 0) const;
    int GetCurrentStateHash(int layer = 0) const;
    bool IsInState(const std::string& stateName, int layer = 0) const;
    // Seconds of game time, times `speed`, since the state of `layer` was entered.
    float GetCurrentStateTime(int layer = 0) const;
    // One more than the highest layer that played a state (at least 1).
    int layerCount() const;

    // Play for level-data event slots, whose methods take one argument.
    void PlayInBaseLayer(std::string stateName) { Play(stateName, 0); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void TickPresentation(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Param {
        std::string name; // empty when first set by id only
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int32_t i = 0;
        bool b = false; // bools and triggers
        bool declared = false;
        AnimatorControllerParameter defaults;
    };
    struct LayerState {
        std::string name;
        int hash = 0;
        float time = 0.0f;
    };

    void SetBool(int id, bool value, const std::string* name);
    void SetFloat(int id, float value, const std::string* name);
    void SetInteger(int id, int value, const std::string* name);
    void SetTriggerValue(int id, bool value, const std::string* name);
    // The parameter to write, created with `type` when missing; null (warning logged) on a kind mismatch.
    Param* Writable(int id, AnimatorControllerParameterType type, const std::string* name);
    const Param* Find(int id) const;
    // Index of the parameter of `id` in params_, or -1.
    int IndexOf(int id) const;
    // The parameter of `id`, or null; valid until a parameter is created.
    Param* Lookup(int id);
    Param& Create(int id);
    void DeclareParameters();
    void EnterState(int layer, const std::string& name, int hash);
    const std::string* StateNameOf(int hash) const;
    void ClearTriggers();

    // Parameters by id, side by side: an animator has a handful, and a short scan of ids set every
    // frame (a walk speed) costs less than a tree. `lastFound_` skips even the scan on a repeat.
    std::vector<int> paramIds_;
    std::vector<Param> params_;
    mutable size_t lastFound_ = 0;
    std::map<int, LayerState> layers_; // layers that played a state; layer 0 starts in the entry state
};

} // namespace engine
