/*
 * Answers two questions for the applier: whether a field's kind may be overridden, and whether its
 * key is on the exclusion list.
 */
#include "game/state/RemoteScriptableObjectsConfig.h"

#include <algorithm>

using engine::FieldKind;

bool RemoteScriptableObjectsConfig::IsTypeSupported(const engine::FieldInfo& field) const {
    switch (field.kind) {
    case FieldKind::Bool:
        return checkBooleans;
    case FieldKind::Int:
        return checkIntegers;
    case FieldKind::Float:
        return checkFloats;
    case FieldKind::Enum:
        return checkEnums;
    case FieldKind::String:
        return checkStrings;
    case FieldKind::List:
        // A list's type name is the kind name of its elements.
        if (field.typeName == engine::FieldKindName(FieldKind::Int)) return checkListsIntegers;
        if (field.typeName == engine::FieldKindName(FieldKind::Float)) return checkListsFloats;
        if (field.typeName == engine::FieldKindName(FieldKind::String)) return checkListsStrings;
        // Lists of other elements, such as booleans, are refused even when checkBooleans is on.
        return false;
    default:
        return false;
    }
}

// Expects the key as the applier builds it: with the prefix on, field Rate of asset Shop is
// matched as "Shop_Rate", not "Rate".
bool RemoteScriptableObjectsConfig::IsFieldExcluded(const std::string& fieldName) const {
    return std::find(excludedParameters.begin(), excludedParameters.end(), fieldName) !=
           excludedParameters.end();
}
