/*
 * Builds run-time descriptions of C++ types, so that data can name a type, fill its fields and
 * call its methods. A registration call obtains a TypeInfo, sets the callbacks its category needs
 * and hands it to a TypeBuilder, whose chained calls add type-erased accessors. Those take a void*
 * that must be the exact address of the registered C; for engine objects the self callback
 * produces it from an Object*. Base types and enums must be registered before the types that use
 * them, because Base and Method look them up at once and store what they find.
 */
#pragma once
// Explicit registration of component, configuration-asset and record types and enums. Call the
// registration functions once at start-up (engine::RegisterPlatformTypes, then the game's own):
//
//   engine::TypeRegistry::Component<Door>("Door")
//       .Field("openSeconds", &Door::openSeconds)
//       .Field("onOpened", &Door::onOpened)
//       .Method("_Open", &Door::Open)
//       .ExecutionOrder(-10);
//   engine::TypeRegistry::Enum<DoorState>("DoorState", {{"Closed", 0}, {"Open", 1}});
//
// Registering a name twice keeps the first registration (so repeated start-ups are harmless).

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/level/Asset.h"
#include "platform/level/FieldTraits.h"
#include "platform/level/TypeInfo.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class TypeRegistry;

// Chainable writer for one TypeInfo, which it points to and does not own. Call Base before Field:
// Field replaces an inherited entry of the same name, while Base appends without checking for one.
template <class C> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // A data field. `member` may belong to a base class of C.
    template <class F, class Owner> TypeBuilder& Field(const char* name, F Owner::*member);

    // A method that level-data event slots may call: no argument, or one bool, int, float,
    // string, enum or object reference.
    template <class Owner> TypeBuilder& Method(const char* name, void (Owner::*method)());
    template <class Owner, class A> TypeBuilder& Method(const char* name, void (Owner::*method)(A));

    // Takes the fields and methods of a registered base type B of C.
    template <class B> TypeBuilder& Base(const char* baseName);

    // Lower numbers run first in every lifecycle pass (default 0).
    TypeBuilder& ExecutionOrder(int order) {
        // Base treats 0 as unset, so a type that must run at 0 under a base with another order has
        // to call this after Base.
        if (info_) info_->executionOrder = order;
        return *this;
    }

    const TypeInfo* info() const { return info_; }

private:
    static void* Self(void* self) { return self; }
    TypeInfo* info_; // null when the name was registered already: calls do nothing
};

class TypeRegistry {
public:
    template <class C> static TypeBuilder<C> Component(const std::string& name) {
        static_assert(std::is_base_of_v<engine::Component, C>, "components derive from engine::Component");
        TypeInfo* info = Add(name, TypeCategory::Component, std::type_index(typeid(C)));
        if (info) {
            // Abstract types and types without a default constructor can still be registered, for
            // example to serve as a Base; their createComponent stays unset.
            if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
                info->createComponent = [] { return std::unique_ptr<engine::Component>(new C()); };
            }
            // Moves the pointer from the Object part to the start of C. With multiple inheritance
            // the two addresses can differ, and the accessors cast their void* straight back to
            // C*, so an Object* must pass through here first.
            info->self = [](Object* o) -> void* { return static_cast<C*>(o); };
            if constexpr (!std::is_abstract_v<C>) engine::NoteTriggerHooks<C>();
        }
        return TypeBuilder<C>(info);
    }

    template <class C> static TypeBuilder<C> Asset(const std::string& name) {
        static_assert(std::is_base_of_v<engine::Asset, C>, "assets derive from engine::Asset");
        TypeInfo* info = Add(name, TypeCategory::Asset, std::type_index(typeid(C)));
        if (info) {
            if constexpr (!std::is_abstract_v<C>) {
                info->createAsset = [] { return std::unique_ptr<engine::Asset>(new C()); };
            }
            info->self = [](Object* o) -> void* { return static_cast<C*>(o); };
        }
        return TypeBuilder<C>(info);
    }

    // Another engine object type whose methods event slots may call (GameObject).
    template <class C> static TypeBuilder<C> ObjectType(const std::string& name) {
        TypeInfo* info = Add(name, TypeCategory::Object, std::type_index(typeid(C)));
        if (info) info->self = [](engine::Object* o) -> void* { return static_cast<C*>(o); };
        return TypeBuilder<C>(info);
    }

    // A plain struct used as a field value (lists of records in data).
    template <class C> static TypeBuilder<C> Record(const std::string& name) {
        // Records get neither a factory nor a self callback: there is no Object to convert, so
        // accessors must be given the struct's own address.
        static_assert(std::is_copy_constructible_v<C>, "records are copyable values");
        return TypeBuilder<C>(Add(name, TypeCategory::Record, std::type_index(typeid(C))));
    }

    template <class E>
    static void Enum(const std::string& name, std::initializer_list<std::pair<const char*, int32_t>> values) {
        // Register an enum before any method that takes it as its argument, because Method copies
        // the enum's registered name when it runs and otherwise leaves argType empty.
        static_assert(std::is_enum_v<E>);
        AddEnum(name, std::type_index(typeid(E)), values);
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const EnumInfo* FindEnum(std::string_view name);
    static const EnumInfo* FindEnum(std::type_index type);
    // The registered type of a live component or asset (its most derived registered type).
    static const TypeInfo* TypeOf(const Object& object);
    static std::vector<const TypeInfo*> All();

    // Creates a registered component by name; null (and a message in `error`) when unknown.
    static std::unique_ptr<engine::Component> CreateComponent(std::string_view name, std::string& error);

private:
    static void Describe(engine::Component& component, const TypeInfo& info);
    static TypeInfo* Add(const std::string& name, TypeCategory category, std::type_index type);
    static void AddEnum(const std::string& name, std::type_index type,
                        std::initializer_list<std::pair<const char*, int32_t>> values);
};

// ---- builder bodies ----

template <class C>
template <class F, class Owner>
TypeBuilder<C>& TypeBuilder<C>::Field(const char* name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the type or a base of it");
    if (!info_) return *this;
    using Traits = FieldTraits<F>;
    FieldInfo f;
    f.name = name;
    f.kind = Traits::kind;
    f.typeName = Traits::TypeName();
    f.fromJson = [member](void* self, const nlohmann::json& v, const LoadContext& ctx, std::string& error) {
        // Reading goes through a copy of the current value: the reader starts from what the member
        // holds, and a failed read leaves the member unchanged.
        F value = static_cast<C*>(self)->*member;
        if (!Traits::FromJson(value, v, ctx, error)) return false;
        static_cast<C*>(self)->*member = std::move(value);
        return true;
    };
    f.toJson = [member](const void* self) { return Traits::ToJson(static_cast<const C*>(self)->*member); };
    // Text input is chosen at compile time: the type's own FromText if it has one, else a list
    // parser for a vector whose elements have one. Otherwise fromText stays empty, so test it
    // before calling.
    if constexpr (requires(F & x, std::string_view t) { Traits::FromText(x, t); }) {
        f.fromText = [member](void* self, std::string_view text) {
            F value = static_cast<C*>(self)->*member;
            if (!Traits::FromText(value, text)) return false;
            static_cast<C*>(self)->*member = std::move(value);
            return true;
        };
    } else if constexpr (detail::IsVector<F>::value) {
        using E = typename F::value_type;
        if constexpr (requires(E & x, std::string_view t) { FieldTraits<E>::FromText(x, t); }) {
            // Remote lists: elements separated by ';'; one bad element leaves the list unchanged.
            f.fromText = [member](void* self, std::string_view text) {
                // Text can therefore not set an empty list. Text with no ';' gives a list of one
                // element.
                if (text.empty()) return false;
                F parsed;
                size_t start = 0;
                while (true) {
                    // For "4;7" the first pass parses "4" and moves start to 2; the second finds
                    // no ';', parses "7" and ends. For "4;" start reaches text.size(), which
                    // substr accepts, so the element parser is given an empty part.
                    size_t semi = text.find(';', start);
                    std::string_view part = text.substr(
                        start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
                    E element{};
                    if (!FieldTraits<E>::FromText(element, part)) return false;
                    parsed.push_back(std::move(element));
                    if (semi == std::string_view::npos) break;
                    start = semi + 1;
                }
                static_cast<C*>(self)->*member = std::move(parsed);
                return true;
            };
        }
    }
    f.copy = [member](void* dst, const void* src, const RefRemap& remap) {
        F& target = static_cast<C*>(dst)->*member;
        const F& source = static_cast<const C*>(src)->*member;
        // Events have their own Copy, which takes the remap directly. Other values are assigned
        // first and remapped in the target afterwards; the reverse order would overwrite the
        // remapped references with the source's.
        if constexpr (Traits::kind == FieldKind::Event) {
            Traits::Copy(target, source, remap);
        } else {
            target = source;
            Traits::Remap(target, remap);
        }
    };
    // A later registration of the same name (a derived class hiding a base field) replaces it.
    for (FieldInfo& existing : info_->fields) {
        if (existing.name == f.name) {
            existing = std::move(f);
            return *this;
        }
    }
    info_->fields.push_back(std::move(f));
    return *this;
}

namespace detail {
// Picks the member of MethodArg that fits A without looking at arg.kind, so whoever fills the
// argument must use the member that ArgKindOf implies. bool is tested first because it also counts
// as an integral type.
template <class A> bool ArgFromValue(const MethodArg& arg, A& out) {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<D, bool>) {
        out = arg.b;
    } else if constexpr (std::is_enum_v<D>) {
        out = static_cast<D>(arg.i);
    } else if constexpr (std::is_integral_v<D>) {
        // Narrow types keep only the low bits: 300 for a uint8_t parameter arrives as 44.
        out = static_cast<D>(arg.i);
    } else if constexpr (std::is_floating_point_v<D>) {
        out = static_cast<D>(arg.f);
    } else if constexpr (std::is_same_v<D, std::string>) {
        out = arg.s;
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        Object* o = Object::Resolve(arg.object);
        // An unresolved handle or an object of another type gives null, and the method is still
        // called, so methods with pointer parameters must accept null.
        out = o ? dynamic_cast<P*>(o) : nullptr;
    } else if constexpr (IsRef<D>::value) {
        using P = std::remove_reference_t<decltype(*std::declval<D>())>;
        Object* o = Object::Resolve(arg.object);
        out = D(o ? dynamic_cast<P*>(o) : nullptr);
    } else {
        static_assert(sizeof(D) == 0, "unsupported method argument type");
    }
    return true;
}

// Keep these tests in step with ArgFromValue, so that the stored kind names the member that invoke
// reads. Unsupported types fall through to Object here and are stopped by the assertion there.
template <class A> constexpr ArgKind ArgKindOf() {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D>)
        return ArgKind::Enum;
    else if constexpr (std::is_integral_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}
} // namespace detail

template <class C>
template <class Owner>
TypeBuilder<C>& TypeBuilder<C>::Method(const char* name, void (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, C>);
    if (!info_) return *this;
    MethodInfo m;
    m.name = name;
    m.arg = ArgKind::None;
    m.invoke = [method](void* self, const MethodArg&) { (static_cast<C*>(self)->*method)(); };
    // Unlike Field, this appends without a search, so a name added both here and through Base is
    // listed twice.
    info_->methods.push_back(std::move(m));
    return *this;
}

template <class C>
template <class Owner, class A>
TypeBuilder<C>& TypeBuilder<C>::Method(const char* name, void (Owner::*method)(A)) {
    static_assert(std::is_base_of_v<Owner, C>);
    if (!info_) return *this;
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    MethodInfo m;
    m.name = name;
    m.arg = detail::ArgKindOf<A>();
    if constexpr (std::is_enum_v<D>) {
        const EnumInfo* e = detail::FindEnum(std::type_index(typeid(D)));
        m.argType = e ? e->name : std::string();
    } else if constexpr (detail::IsRef<D>::value || std::is_pointer_v<D>) {
        using P = std::conditional_t<std::is_pointer_v<D>, std::remove_pointer_t<D>, void>;
        if constexpr (!std::is_void_v<P>) m.argType = detail::TypeDisplayName(std::type_index(typeid(P)));
    }
    m.invoke = [method](void* self, const MethodArg& arg) {
        // D drops const and reference, so a method taking const std::string& is bound to this
        // local. It lives only for the call: the method must copy what it keeps.
        D value{};
        detail::ArgFromValue<D>(arg, value);
        (static_cast<C*>(self)->*method)(value);
    };
    info_->methods.push_back(std::move(m));
    return *this;
}

template <class C> template <class B> TypeBuilder<C>& TypeBuilder<C>::Base(const char* baseName) {
    // Copies the base's entries as they are now; members added to the base later do not reach this
    // type, and an unregistered base gives it nothing. baseName must be the name B was registered
    // under, because the wrappers cast to B whatever the lookup returns.
    static_assert(std::is_base_of_v<B, C>);
    if (!info_) return *this;
    const TypeInfo* base = TypeRegistry::Find(baseName);
    if (!base) return *this;
    info_->bases.push_back(base->name);
    // The base's own list was filled the same way, so a flat copy is enough: for C over B over A
    // it becomes B, A.
    for (const std::string& b : base->bases)
        info_->bases.push_back(b);
    // Base accessors take a B*: adjust the pointer from C* first.
    auto toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<C*>(self)); };
    auto toBaseConst = [](const void* self) -> const void* {
        return static_cast<const B*>(static_cast<const C*>(self));
    };
    for (const FieldInfo& bf : base->fields) {
        FieldInfo f = bf;
        // inner is a copy, so the wrapper does not refer back to the base's entry. Along a chain
        // the wrappers nest, each making one pointer adjustment before calling the next.
        f.fromJson = [inner = bf.fromJson, toBase](void* self, const nlohmann::json& v,
                                                   const LoadContext& ctx, std::string& error) {
            return inner(toBase(self), v, ctx, error);
        };
        f.toJson = [inner = bf.toJson, toBaseConst](const void* self) { return inner(toBaseConst(self)); };
        // Wrapping an empty fromText would make the field look settable from text; the copied f
        // already holds the empty one.
        if (bf.fromText) {
            f.fromText = [inner = bf.fromText, toBase](void* self, std::string_view t) {
                return inner(toBase(self), t);
            };
        }
        f.copy = [inner = bf.copy, toBase, toBaseConst](void* dst, const void* src, const RefRemap& remap) {
            inner(toBase(dst), toBaseConst(src), remap);
        };
        info_->fields.push_back(std::move(f));
    }
    for (const MethodInfo& bm : base->methods) {
        MethodInfo m = bm;
        m.invoke = [inner = bm.invoke, toBase](void* self, const MethodArg& arg) {
            inner(toBase(self), arg);
        };
        info_->methods.push_back(std::move(m));
    }
    // A base order of -10 passes to a type that has set none; an order already set to something
    // other than 0 wins.
    if (info_->executionOrder == 0) info_->executionOrder = base->executionOrder;
    return *this;
}

} // namespace engine
