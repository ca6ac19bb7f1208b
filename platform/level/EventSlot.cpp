/*
 * Runs event slots, and reads, lists and copies their wired calls. EventSlotFromJson looks up
 * target and method in the type registry once, converts the constant argument, and packs both into
 * a PersistentCall. Invoking then only resolves the target handle and runs the stored function, so
 * wiring mistakes show up at load time. EventSlotCopy moves the calls of a copied object over to
 * the copied targets. Listeners added by code take no part in reading, listing or copying.
 */
#include "platform/level/EventSlot.h"

#include "platform/core/Debug.h"
#include "platform/level/FieldTraits.h"
#include "platform/level/TypeRegistry.h"

#include <cmath>
#include <limits>

namespace engine {

// A null `dynamicArg` comes from a slot without a value; the stored argument is then used even for
// calls marked dynamic.
void EventSlotBase::InvokePersistent(const MethodArg* dynamicArg) const {
    // Copy: a call may rewire this slot.
    std::vector<PersistentCall> calls = calls_;
    for (const PersistentCall& call : calls) {
        Object* target = Object::Resolve(call.target);
        // Handles are resolved at each call, so a target destroyed by an earlier call of the same
        // run is skipped.
        if (!target || !call.call) continue;
        call.call(*target, call.dynamic && dynamicArg ? *dynamicArg : call.arg);
    }
}

// Ids start at 1 and are not reset by RemoveAllListeners, so an old id does not remove a newer
// listener.
ListenerId EventSlot::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
}

// An unknown or already removed id changes nothing.
void EventSlot::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void EventSlot::Invoke() const {
    InvokePersistent(nullptr);
    // Copied after the wired calls, so a listener added by one of them still runs this time.
    // Changes made by the listeners themselves count from the next Invoke: one removed during the
    // loop is still called.
    auto copy = listeners_;
    for (auto& l : copy)
        l.second();
}

namespace detail {
namespace {

// Converts "arg" to the type the method expects. A null `v` means the entry is missing, which
// differs from a JSON null. Failures use the comma operator: the error is set and false is
// returned.
bool ArgFromJson(const MethodInfo& method, const nlohmann::json* v, const LoadContext& ctx, MethodArg& arg,
                 std::string& error) {
    arg.kind = method.arg;
    if (method.arg == ArgKind::None) {
        if (v && !v->is_null()) return (error = "method '" + method.name + "' takes no argument"), false;
        return true;
    }
    if (!v) return (error = "method '" + method.name + "' needs an \"arg\""), false;
    switch (method.arg) {
    case ArgKind::Bool:
        if (!v->is_boolean()) return (error = "\"arg\" must be true or false"), false;
        arg.b = v->get<bool>();
        return true;
    case ArgKind::Int:
        if (!v->is_number_integer()) return (error = "\"arg\" must be a whole number"), false;
        // The library stores non-negative numbers from a text as unsigned, so each form is
        // compared in its own type and cannot wrap. 3000000000 is above 2147483647 and refused; -5
        // takes the signed branch.
        if (v->is_number_unsigned() ? v->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                    : (v->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                       v->get<int64_t>() > std::numeric_limits<int32_t>::max())) {
            return (error = "\"arg\" is out of range for a whole number"), false;
        }
        arg.i = static_cast<int32_t>(v->get<int64_t>());
        return true;
    case ArgKind::Float:
        if (!v->is_number()) return (error = "\"arg\" must be a number"), false;
        // Written as a negated comparison so that NaN is refused as well as 1e300.
        if (!(std::fabs(v->get<double>()) <= double(std::numeric_limits<float>::max()))) {
            return (error = "\"arg\" is out of range for a number"), false;
        }
        arg.f = static_cast<float>(v->get<double>());
        return true;
    case ArgKind::String:
        if (!v->is_string()) return (error = "\"arg\" must be a text"), false;
        arg.s = v->get<std::string>();
        return true;
    case ArgKind::Enum: {
        const EnumInfo* e = TypeRegistry::FindEnum(method.argType);
        if (!e || !v->is_string())
            return (error = "\"arg\" must be a value name of " + method.argType), false;
        const int32_t* n = e->Find(v->get<std::string>());
        if (!n) return (error = "'" + v->get<std::string>() + "' is not a value of " + method.argType), false;
        arg.i = *n;
        return true;
    }
    case ArgKind::Object: {
        // An explicit null is a valid "no object" and leaves the handle empty; a missing "arg" was
        // refused above.
        if (v->is_null()) return true;
        GameObject* object = nullptr;
        Asset* asset = nullptr;
        if (!ResolveRefJson(*v, ctx, object, asset, error)) return false;
        Object* target = asset ? static_cast<Object*>(asset) : object;
        // A method that wants a component gets the object's first component of that type or of one
        // derived from it. A reference to an asset skips this search.
        if (object && !method.argType.empty() && method.argType != "GameObject") {
            const TypeInfo* want = TypeRegistry::Find(method.argType);
            for (const auto& c : object->components()) {
                const TypeInfo* have = TypeRegistry::TypeOf(*c);
                if (want && have &&
                    (have == want ||
                     std::find(have->bases.begin(), have->bases.end(), want->name) != have->bases.end())) {
                    target = c.get();
                    break;
                }
            }
        }
        // Kept as a handle, which EventSlotCopy can later exchange for the copied object.
        arg.object = target ? target->handle() : Handle{};
        return true;
    }
    case ArgKind::None:
        break;
    }
    return true;
}

} // namespace

// Builds the complete list before it touches the slot, so a bad entry leaves the earlier calls in
// place. Entries are numbered from 0 in messages: the second one is "call 1: ".
bool EventSlotFromJson(EventSlotBase& slot, const nlohmann::json& value, const LoadContext& ctx,
                       std::string& error) {
    if (!value.is_array()) return (error = "an event slot is a list of calls"), false;
    std::vector<EventSlotBase::PersistentCall> calls;
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& c = value[i];
        std::string at = "call " + std::to_string(i) + ": ";
        if (!c.is_object() || !c.contains("target") || !c["target"].is_string() || !c.contains("method") ||
            !c["method"].is_string()) {
            return (error = at + "needs a \"target\" id and a \"method\" name"), false;
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
                it.key() != "arg" && it.key() != "dynamic") {
                return (error = at + "unknown entry \"" + it.key() + "\""), false;
            }
        }
        std::string targetId = c["target"].get<std::string>();
        std::string methodName = c["method"].get<std::string>();
        // Without a findObject function in the context no id resolves, and the first entry is
        // refused.
        GameObject* object = ctx.findObject ? ctx.findObject(targetId) : nullptr;
        if (!object) return (error = at + "no object has the id '" + targetId + "'"), false;

        EventSlotBase::PersistentCall call;
        const TypeInfo* info = nullptr;
        Object* target = object;
        if (c.contains("component")) {
            if (!c["component"].is_string()) return (error = at + "\"component\" must be a type name"), false;
            std::string typeName = c["component"].get<std::string>();
            const TypeInfo* want = TypeRegistry::Find(typeName);
            if (!want) return (error = at + "unknown component type '" + typeName + "'"), false;
            // Cleared so that a search without a match can be told from the game object itself.
            target = nullptr;
            for (const auto& comp : object->components()) {
                const TypeInfo* have = TypeRegistry::TypeOf(*comp);
                if (have && (have == want || std::find(have->bases.begin(), have->bases.end(), want->name) !=
                                                 have->bases.end())) {
                    target = comp.get();
                    // Takes the component's actual type, not the named one, so methods registered
                    // only on the derived type are found and `self` fits the object.
                    info = have;
                    break;
                }
            }
            if (!target) return (error = at + "object '" + targetId + "' has no " + typeName), false;
        } else {
            info = TypeRegistry::Find("GameObject");
        }
        const MethodInfo* method = info ? info->FindMethod(methodName) : nullptr;
        // Behaviours can be switched on and off without registering SetEnabled; a registered
        // method of that name goes first.
        bool builtinEnable = !method && methodName == "SetEnabled" && dynamic_cast<Behaviour*>(target);
        if (!method && !builtinEnable) {
            return (error = at + "unknown method '" + methodName + "' on " +
                            (info ? info->name : std::string("GameObject"))),
                   false;
        }
        // Only the JSON value true makes a call dynamic. The "arg" of a dynamic call is neither
        // read nor checked.
        call.dynamic = c.contains("dynamic") && c["dynamic"].is_boolean() && c["dynamic"].get<bool>();
        call.target = target->handle();
        call.description =
            object->name() + "." + (info ? info->name : std::string("Behaviour")) + "." + methodName;
        if (builtinEnable) {
            MethodInfo enable;
            enable.name = "SetEnabled";
            enable.arg = ArgKind::Bool;
            if (!call.dynamic &&
                !ArgFromJson(enable, c.contains("arg") ? &c["arg"] : nullptr, ctx, call.arg, error)) {
                error = at + error;
                return false;
            }
            call.call = [](Object& t, const MethodArg& arg) {
                if (auto* b = dynamic_cast<Behaviour*>(&t)) b->SetEnabled(arg.b);
            };
        } else {
            if (!call.dynamic &&
                !ArgFromJson(*method, c.contains("arg") ? &c["arg"] : nullptr, ctx, call.arg, error)) {
                error = at + error;
                return false;
            }
            // Both functions are captured by value: `self` turns the Object into the pointer the
            // method needs, and `invoke` unpacks the argument.
            auto self = info->self;
            auto invoke = method->invoke;
            call.call = [self, invoke](Object& t, const MethodArg& arg) { invoke(self(&t), arg); };
        }
        calls.push_back(std::move(call));
    }
    slot.ClearPersistentCalls();
    for (auto& call : calls)
        slot.AddPersistentCall(std::move(call));
    return true;
}

// Writes descriptions for display only; EventSlotFromJson expects objects and does not read them
// back.
nlohmann::json EventSlotToJson(const EventSlotBase& slot) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& call : slot.persistentCalls())
        out.push_back(call.description);
    return out;
}

// Targets and object arguments that were copied too are exchanged for their copies; others keep
// pointing at the original. The slots must be two different ones, because `dst` is emptied before
// `src` is read.
void EventSlotCopy(EventSlotBase& dst, const EventSlotBase& src, const RefRemap& remap) {
    dst.ClearPersistentCalls();
    for (auto call : src.persistentCalls()) {
        if (Object* copy = remap.Find(call.target)) call.target = copy->handle();
        if (call.arg.kind == ArgKind::Object) {
            if (Object* copy = remap.Find(call.arg.object)) call.arg.object = copy->handle();
        }
        dst.AddPersistentCall(std::move(call));
    }
}

} // namespace detail
} // namespace engine
