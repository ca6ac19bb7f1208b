/*
 * Keeps named parameters and one current state with a clock per layer, all keyed by the hash of
 * the name. Setters go through Writable, which finds or creates the parameter and refuses a kind
 * mismatch, while getters look it up without creating anything. Play checks the state against the
 * known list and hands over to EnterState, which restarts the layer's clock and clears the
 * triggers. Waking and Rebind both load the declared defaults over the current values, so values
 * set before Awake are lost. The clocks advance in TickPresentation while the animator is
 * registered with the presentation system.
 */
#include "platform/present/Animator.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/present/NameHash.h"

namespace engine {
namespace {

const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    // Reached when the value is none of the four enumerators, which a cast from a raw number can
    // produce.
    return "?";
}

// Lives as long as the program, so the getters that return a reference can hand it out when there
// is no state.
const std::string kNoState;

} // namespace

int Animator::StringToHash(std::string_view name) {
    return HashName(name);
}

void Animator::Awake() {
    DeclareParameters();
}

void Animator::OnEnable() {
    PresentationSystem::Register(*this, *this);
}

// Parameters, states and clocks are kept, so enabling again continues from where they stopped.
void Animator::OnDisable() {
    PresentationSystem::Unregister(*this);
}

void Animator::TickPresentation(float deltaTime, float /*unscaledDeltaTime*/) {
    if (!isActiveAndEnabled()) return;
    // A negative speed counts as 0, so clocks never run backwards. With speed 0.5 and a frame of
    // 0.02 s, each clock gains 0.01.
    const float step = deltaTime * (speed > 0.0f ? speed : 0.0f);
    // The entry state's clock runs too, from the first frame.
    if (!states.empty() && layers_.count(0) == 0) {
        // Filled in directly rather than through EnterState, so triggers set before the first
        // frame survive.
        LayerState& entry = layers_[0];
        entry.name = states.front();
        entry.hash = StringToHash(entry.name);
    }
    for (auto& [layer, state] : layers_)
        state.time += step;
}

void Animator::DeclareParameters() {
    for (const AnimatorControllerParameter& p : parameters) {
        if (p.name.empty()) {
            Debug::LogWarning("Animator on '" + gameObject().name() +
                              "': a declared parameter has no name; skipped");
            continue;
        }
        const int id = StringToHash(p.name);
        // A name declared twice lands on the same entry and the later declaration wins. A
        // parameter that a setter created earlier is taken over, including its kind.
        Param* found = Lookup(id);
        Param& param = found ? *found : Create(id);
        param.name = p.name;
        param.type = p.type;
        param.declared = true;
        param.defaults = p;
    }
    // Values of every parameter back to its default.
    for (Param& param : params_) {
        param.f = param.declared ? param.defaults.defaultFloat : 0.0f;
        param.i = param.declared ? param.defaults.defaultInt : 0;
        // Only a Bool takes defaultBool; a Trigger starts unset even when its declaration says
        // true.
        param.b = param.declared && param.type == AnimatorControllerParameterType::Bool
                      ? param.defaults.defaultBool
                      : false;
    }
}

int Animator::IndexOf(int id) const {
    // The bounds check covers the empty list, where lastFound_ is still 0. Entries are never
    // removed or reordered, so a remembered index stays right.
    if (lastFound_ < paramIds_.size() && paramIds_[lastFound_] == id) return static_cast<int>(lastFound_);
    for (size_t i = 0; i < paramIds_.size(); ++i) {
        if (paramIds_[i] == id) {
            lastFound_ = i;
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Animator::Param* Animator::Find(int id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

Animator::Param* Animator::Lookup(int id) {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

// Both vectors must grow together, because an index found in paramIds_ is used in params_. Callers
// look the id up first, which keeps ids unique, and set the kind afterwards. Growth may move the
// elements, so earlier Param pointers become invalid.
Animator::Param& Animator::Create(int id) {
    paramIds_.push_back(id);
    return params_.emplace_back();
}

Animator::Param* Animator::Writable(int id, AnimatorControllerParameterType type, const std::string* name) {
    Param* found = Lookup(id);
    if (!found) {
        Param& created = Create(id);
        created.type = type;
        if (name) created.name = *name;
        return &created;
    }
    Param& param = *found;
    // A parameter first set by id learns its name here, even if the kind check below then refuses
    // the value.
    if (param.name.empty() && name) param.name = *name;
    if (param.type != type) {
        const std::string label = param.name.empty() ? "#" + std::to_string(id) : "'" + param.name + "'";
        Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter " + label + " is a " +
                          KindName(param.type) + ", not a " + KindName(type) + "; left unchanged");
        return nullptr;
    }
    return &param;
}

void Animator::SetBool(int id, bool value, const std::string* name) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Bool, name)) p->b = value;
}

void Animator::SetFloat(int id, float value, const std::string* name) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Float, name)) p->f = value;
}

void Animator::SetInteger(int id, int value, const std::string* name) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Int, name)) p->i = value;
}

// Resetting a trigger comes here too, so resetting an unknown one creates it unset.
void Animator::SetTriggerValue(int id, bool value, const std::string* name) {
    if (Param* p = Writable(id, AnimatorControllerParameterType::Trigger, name)) p->b = value;
}

bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Bool && p->b;
}

// A missing parameter and one of another kind both read as 0, without a warning.
float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}

int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}

bool Animator::IsTriggerSet(int id) const {
    const Param* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}

bool Animator::ConsumeTrigger(int id) {
    Param* p = Lookup(id);
    if (!p || p->type != AnimatorControllerParameterType::Trigger) return false;
    const bool was = p->b;
    p->b = false;
    return was;
}

bool Animator::HasParameter(const std::string& name) const {
    return Find(StringToHash(name)) != nullptr;
}

bool Animator::HasParameter(const std::string& name, AnimatorControllerParameterType type) const {
    const Param* p = Find(StringToHash(name));
    return p && p->type == type;
}

void Animator::ClearTriggers() {
    for (Param& param : params_) {
        if (param.type == AnimatorControllerParameterType::Trigger) param.b = false;
    }
}

const std::string* Animator::StateNameOf(int hash) const {
    for (const std::string& s : states) {
        if (StringToHash(s) == hash) return &s;
    }
    return nullptr;
}

// Triggers belong to the whole animator, so entering a state on one layer clears them for all
// layers. Entering the current state again also restarts its clock.
void Animator::EnterState(int layer, const std::string& name, int hash) {
    LayerState& state = layers_[layer];
    state.name = name;
    state.hash = hash;
    state.time = 0.0f;
    ClearTriggers();
}

void Animator::Play(const std::string& stateName, int layer) {
    if (layer < -1) {
        Debug::LogError("Animator on '" + gameObject().name() + "': layer " + std::to_string(layer) +
                        " does not exist");
        return;
    }
    const int hash = StringToHash(stateName);
    // Returning before EnterState leaves the running state, its clock and the triggers as they
    // were.
    if (!states.empty() && !StateNameOf(hash)) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': state '" + stateName +
                          "' could not be found");
        return;
    }
    EnterState(layer == -1 ? 0 : layer, stateName, hash);
}

void Animator::Play(int stateId, int layer) {
    if (layer < -1) {
        Debug::LogError("Animator on '" + gameObject().name() + "': layer " + std::to_string(layer) +
                        " does not exist");
        return;
    }
    const std::string* name = StateNameOf(stateId);
    if (!states.empty() && !name) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': state #" + std::to_string(stateId) +
                          " could not be found");
        return;
    }
    // With no state list the name is unknown, so the layer reports an empty name but still returns
    // the given id as its hash.
    EnterState(layer == -1 ? 0 : layer, name ? *name : kNoState, stateId);
}

void Animator::Rebind() {
    DeclareParameters();
    // Until the next tick recreates layer 0, the getters answer from the first entry of states,
    // with time 0.
    layers_.clear();
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    auto it = layers_.find(layer);
    if (it != layers_.end()) return it->second.name;
    return layer == 0 && !states.empty() ? states.front() : kNoState;
}

int Animator::GetCurrentStateHash(int layer) const {
    auto it = layers_.find(layer);
    if (it != layers_.end()) return it->second.hash;
    return layer == 0 && !states.empty() ? StringToHash(states.front()) : 0;
}

bool Animator::IsInState(const std::string& stateName, int layer) const {
    return GetCurrentStateName(layer) == stateName;
}

float Animator::GetCurrentStateTime(int layer) const {
    auto it = layers_.find(layer);
    return it == layers_.end() ? 0.0f : it->second.time;
}

// Layers that were skipped still count: playing only on layer 3 gives 4.
int Animator::layerCount() const {
    int count = 1;
    for (const auto& [layer, state] : layers_)
        count = layer + 1 > count ? layer + 1 : count;
    return count;
}

} // namespace engine
