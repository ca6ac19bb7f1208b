/*
 * Fills the type registry with the engine's own types: the core ones here, then one group per
 * module.
 */
#include "platform/level/PlatformTypes.h"

#include "platform/core/Transform.h"
#include "platform/input/InputTypes.h"
#include "platform/level/LoadSceneOnStart.h"
#include "platform/level/TypeRegistry.h"
#include "platform/nav/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/present/PresentationTypes.h"
#include "platform/ui/UiTypes.h"

namespace engine {

void RegisterPlatformTypes() {
    TypeRegistry::ObjectType<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
    TypeRegistry::Component<Transform>("Transform");
    // The strings are what lookups by name match, not the C++ identifiers, so a member can be
    // renamed here while existing level data stays readable.
    TypeRegistry::Component<LoadSceneOnStart>("LoadSceneOnStart")
        .Field("buildIndex", &LoadSceneOnStart::buildIndex)
        .Field("delaySeconds", &LoadSceneOnStart::delaySeconds);
    RegisterPresentationTypes();
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterUiTypes();
}

} // namespace engine
