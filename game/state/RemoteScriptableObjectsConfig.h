#pragma once
// Which configuration assets the remote-configuration applier tunes, and how: the field kinds it
// may override, the key form, excluded keys and debug lines. See RemoteScriptableObjectsController.

#include "platform/level/Asset.h"
#include "platform/level/TypeInfo.h"

#include <string>
#include <vector>

class RemoteScriptableObjectsConfig : public engine::Asset {
public:
    // Processed in this order; empty entries are skipped.
    std::vector<engine::Ref<engine::Asset>> remotelyControlledScriptableObjects;
    bool runOnRemoteFetchedEvent = true;
    bool runOnEngineStart = false;
    bool checkBooleans = true;
    bool checkIntegers = true;
    bool checkFloats = true;
    bool checkStrings = true;
    bool checkEnums = true;
    bool checkListsIntegers = true;
    bool checkListsFloats = true;
    bool checkListsStrings = true;
    // Keys are "<asset name>_<field name>"; off: the field name alone.
    bool useScriptableObjectNamePrefix = true;
    // Full keys that are never overridden (exact, case-sensitive).
    std::vector<std::string> excludedParameters;
    bool printDebugs = false;

    // Whether fields of this kind may be overridden: bool, 32-bit int, 32-bit float, any enum,
    // text, and lists of 32-bit ints, 32-bit floats or texts, each behind its check flag. Every
    // other kind (64-bit numbers, vectors, records, references, lists of those) gives false.
    bool IsTypeSupported(const engine::FieldInfo& field) const;
    bool IsFieldExcluded(const std::string& fieldName) const;
};
