#pragma once
// The remote-configuration applier: when the publisher kit reports a successful fetch, every
// public field of the listed configuration assets whose kind the config allows takes the remote
// text under "<asset name>_<field name>" (the field name alone with the name switch off), parsed
// into the field's kind. Empty, missing or unparsable values and excluded keys leave the field as
// it was. Only memory changes; every run starts from the authored values.
//
// Text rules (whatever the device's culture):
//   bool         exactly "1", "True", "TRUE" or "true" -> true; any other non-empty text -> false
//   int          [space][sign]digits[space], 32-bit range
//   float        [space][sign]digits[.digits][e[sign]digits][space], "." as decimal point
//   enum         value names (any case, spaces around) or numbers that name a value, several
//                joined by "," combine bit by bit; the result must be a value of the enum
//   text         taken as it is
//   lists        split at every ";" (empty pieces kept); ints and floats: every piece must parse
//
// The object survives level changes. It subscribes when created and never unsubscribes; there is
// no guard against a second copy (both then apply the same overrides on each notice).

#include "game/state/RemoteScriptableObjectsConfig.h"
#include "platform/core/Component.h"
#include "platform/level/TypeInfo.h"

#include <optional>
#include <string>
#include <string_view>

class RemoteScriptableObjectsController : public engine::Behaviour {
public:
    engine::Ref<RemoteScriptableObjectsConfig> _config;

    void Awake() override;
    void Start() override;

    // Handler of the kit's fetched notice: applies every override when `success` is true, and
    // nothing otherwise.
    void OverrideScriptableObjects(bool success);
    // Looks up and writes one field of `asset` (whose registered type is `type`).
    void TryOverrideFieldRemotely(engine::Asset& asset, const engine::TypeInfo& type,
                                  const engine::FieldInfo& field);
    // The remote key of a field.
    std::string GetFieldName(const engine::Asset& asset, const engine::FieldInfo& field) const;
    // The kit's value for the key (none when absent or empty), with the debug line.
    std::optional<std::string> GetRemoteValueForField(const std::string& fieldName) const;
    // With printDebugs on: one log line for the key and what the kit gave for it.
    void CheckPrintDebug(const std::string& fieldName, const std::optional<std::string>& newFieldValue) const;

    // The parsers. Each returns whether the field was written; a text that does not parse leaves
    // the field unchanged (with a warning naming the key).
    static bool OverrideBoolean(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideInteger(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideFloat(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideEnum(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideString(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideListInt(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideListFloat(void* self, const engine::FieldInfo& field, std::string_view text);
    static bool OverrideListString(void* self, const engine::FieldInfo& field, std::string_view text);
};
