/*
 * Registers the booster kinds by name and turns a kind back into its name.
 */
#include "game/player/Booster.h"

#include "platform/level/TypeRegistry.h"

void RegisterBoosterType() {
    if (engine::TypeRegistry::FindEnum(std::type_index(typeid(BoosterType)))) return;
    // These names must be kept equal to those in BoosterTypeName by hand.
    engine::TypeRegistry::Enum<BoosterType>("BoosterType",
                                            {{"MonoWheel", 0}, {"CapBooster", 1}, {"SoftBag", 2}});
}

std::string BoosterTypeName(BoosterType type) {
    switch (type) {
    case BoosterType::MonoWheel:
        return "MonoWheel";
    case BoosterType::CapBooster:
        return "CapBooster";
    case BoosterType::SoftBag:
        return "SoftBag";
    }
    return {};
}
