/*
 * Copies an object and its subtree in two passes. The first creates the objects and registered
 * components detached, noting in a RefRemap which copy stands for which source; the second copies
 * registered field values through that finished map. Both Instantiate overloads then link the copy
 * to its parent and hand ownership to the current engine's world, or return null at once when
 * there is no engine.
 */
#include "platform/level/Instantiate.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

namespace engine {
namespace {

// A component whose field values wait for the second pass. Both pointers are non-owning; the copy
// belongs to its new object, which the `out` vector keeps alive.
struct PendingCopy {
    const Component* source;
    Component* copy;
    const TypeInfo* info;
};

// Works recursively and appends each object before its children, so `out` ends up depth first.
// Field values are not touched here, only queued in `pending`.
GameObject* CloneObject(const GameObject& source, Transform* parent,
                        std::vector<std::unique_ptr<GameObject>>& out, RefRemap& remap,
                        std::vector<PendingCopy>& pending) {
    std::unique_ptr<GameObject> copy = World::CreateDetached(source.name());
    GameObject& go = *copy;
    go.SetTag(source.tag());
    go.SetLayer(source.layer());
    go.SetActive(source.activeSelf());
    remap.map[RefRemap::Key(source.handle())] = &go;

    const auto& components = source.components();
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& sc = *components[i];
        const TypeInfo* info = TypeRegistry::TypeOf(sc);
        if (i == 0) {
            // The transform: a registered replacement type (UI) is recreated, then its pose copied.
            if (info && info->name != "Transform" && info->createComponent) {
                std::string error;
                std::unique_ptr<Component> t = TypeRegistry::CreateComponent(info->name, error);
                if (t) go.ReplaceTransform(std::move(t));
            }
            // The unchecked cast relies on component 0 being the transform.
            const auto& st = static_cast<const Transform&>(sc);
            go.transform().SetLocalPosition(st.localPosition());
            go.transform().SetLocalRotation(st.localRotation());
            go.transform().SetLocalScale(st.localScale());
            remap.map[RefRemap::Key(sc.handle())] = &go.transform();
            // A plain Transform is finished once its pose is copied; a replacement type also has
            // fields of its own to copy.
            if (info && info->name != "Transform") pending.push_back({&sc, &go.transform(), info});
            continue;
        }
        if (!info || !info->createComponent) {
            Debug::LogWarning("Instantiate: component " +
                              (sc.typeName().empty() ? std::string("(unregistered)") : sc.typeName()) +
                              " of '" + source.name() + "' is not registered and was not copied");
            continue;
        }
        std::unique_ptr<Component> cc = info->createComponent();
        Component* raw = cc.get();
        if (auto* sb = dynamic_cast<const Behaviour*>(&sc)) {
            if (auto* cb = dynamic_cast<Behaviour*>(raw)) cb->SetEnabled(sb->enabled());
        }
        go.AddComponent(std::move(cc));
        remap.map[RefRemap::Key(sc.handle())] = raw;
        pending.push_back({&sc, raw, info});
    }

    if (parent) go.transform().SetParent(parent, false);
    // Moving the unique_ptr changes the owner, not the object's address, so this pointer stays
    // good while the recursion grows `out`.
    GameObject* result = &go;
    out.push_back(std::move(copy));
    for (int i = 0; i < source.transform().childCount(); ++i) {
        CloneObject(source.transform().GetChild(i).gameObject(), &result->transform(), out, remap, pending);
    }
    return result;
}

} // namespace

namespace detail {
GameObject* CloneHierarchy(const GameObject& source, std::vector<std::unique_ptr<GameObject>>& out,
                           RefRemap& remap) {
    std::vector<PendingCopy> pending;
    GameObject* root = CloneObject(source, nullptr, out, remap, pending);
    // Runs only after the whole tree exists: a field of the root may refer to the last child,
    // whose copy must already be in `remap`.
    for (const PendingCopy& p : pending) {
        Object* src = const_cast<Component*>(p.source);
        void* dstSelf = p.info->self(p.copy);
        const void* srcSelf = p.info->self(src);
        for (const FieldInfo& f : p.info->fields)
            f.copy(dstSelf, srcSelf, remap);
    }
    return root;
}
} // namespace detail

GameObject* Instantiate(const GameObject& source, Transform* parent) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    RefRemap remap;
    GameObject* root = detail::CloneHierarchy(source, objects, remap);
    // Linked before Adopt, so the copy already sits under its parent when it wakes.
    if (parent) root->transform().SetParent(parent, false);
    engine->world().Adopt(std::move(objects));
    return root;
}

GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
    RefRemap remap;
    GameObject* root = detail::CloneHierarchy(source, objects, remap);
    if (parent) root->transform().SetParent(parent, false);
    // The world pose must come after the parenting, which keeps local values. Under an unrotated,
    // unscaled parent at x = 10, asking for x = 3 gives local x = -7; in the reverse order local x
    // = 3 would end up at world x = 13.
    root->transform().SetPositionAndRotation(position, rotation);
    engine->world().Adopt(std::move(objects));
    // A UI rect transform re-derives its pose from its own fields when it wakes: place it again.
    root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

} // namespace engine
