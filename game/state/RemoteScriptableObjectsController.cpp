/*
 * Copies remote text values into the registered fields of the configured assets. A fetch notice or
 * the engine start leads to OverrideScriptableObjects, which walks assets and fields and filters
 * them through the config. TryOverrideFieldRemotely then fetches the text for one key and picks a
 * parser by field kind. The parsers turn text into JSON and hand it to SetField, the one place
 * that writes to an asset. Parsing finishes before that write, so bad text never leaves a
 * half-changed field.
 */
#include "game/state/RemoteScriptableObjectsController.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

using engine::Debug;
using engine::FieldInfo;
using engine::FieldKind;

namespace {

// A fixed ASCII set, so trimming does not depend on the device's locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's text and must not outlive it. Text made only of spaces
// becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [space][sign]digits[space] in the 32-bit range.
bool ParseInt32(std::string_view text, int32_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a lone sign is not a number.
    if (text.empty()) return false;
    int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // Stopping here keeps the 64-bit value from overflowing on long digit strings. The limit
        // is one above INT32_MAX so that "-2147483648" gets through; the same digits without the
        // minus fail the range check below.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    // The output is written only on success, so callers keep their own value after a failure.
    out = static_cast<int32_t>(value);
    return true;
}

// [space][sign](digits[.digits] | .digits)[(e|E)[sign]digits][space]; no group separators, no
// named values (infinity, NaN). Values beyond the float range do not parse.
bool ParseFloat32(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars takes no '+': drop it, but not in front of a second sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would be read as -5 once the plus is dropped.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    // The shape is checked by hand first, because from_chars would also take names such as "inf"
    // and "nan", and would stop quietly at the first character it can't use.
    std::string_view body = text;
    size_t i = 0;
    if (i < body.size() && body[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" fail.
    size_t digits = 0;
    while (i < body.size() && IsDigit(body[i]))
        ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < body.size() && IsDigit(body[i]))
            ++i, ++exponentDigits;
        // An exponent mark needs digits: "1e" and "1e+" are refused, not read as 1.
        if (exponentDigits == 0) return false;
    }
    // Anything left over, as in "1.5f" or "1,5", makes the whole text invalid.
    if (i != body.size()) return false;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Text of the right shape can still be out of range, as "1e50" is for a float.
    if (ec != std::errc() || end != body.data() + body.size()) return false;
    out = value;
    return true;
}

// Splits at every ';', keeping empty pieces ("a;;b" gives three).
std::vector<std::string_view> SplitList(std::string_view text) {
    // The pieces are views into the text. Empty text gives one empty piece, and "1;2;" gives three
    // with the last one empty, which the number lists then refuse.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t semi = text.find(';', start);
        if (semi == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// One "," item of an enum text: a value name in any case, or a number that names a value.
bool ParseEnumItem(const engine::EnumInfo& info, std::string_view item, int32_t& out) {
    item = Trim(item);
    if (item.empty()) return false;
    // A leading digit or sign decides that the item is a number, so it is never tried as a name. A
    // number without a named value is refused.
    if (IsDigit(item.front()) || item.front() == '+' || item.front() == '-') {
        int32_t number = 0;
        if (!ParseInt32(item, number) || !info.NameOf(number)) return false;
        out = number;
        return true;
    }
    // If two names differ only in case, the first one in the list wins.
    for (const auto& [name, number] : info.values) {
        if (EqualsIgnoreCase(name, item)) {
            out = number;
            return true;
        }
    }
    return false;
}

// Writes a parsed value through the field's level-data setter.
bool SetField(void* self, const FieldInfo& field, const nlohmann::json& value) {
    // Every parser ends here. The setter can still refuse a value that parsed, and its reason goes
    // into the log.
    std::string error;
    if (field.fromJson(self, value, engine::LoadContext{}, error)) return true;
    Debug::LogWarning("[RemoteScriptableObjects] field " + field.name + " refused the value " + value.dump() +
                      ": " + error);
    return false;
}

} // namespace

// Without a config the object logs an error and subscribes to nothing, but it still survives level
// changes.
void RemoteScriptableObjectsController::Awake() {
    if (!_config) {
        Debug::LogError("[RemoteScriptableObjects] " + gameObject().name() +
                        " has no config; nothing will be overridden");
    } else if (_config->runOnRemoteFetchedEvent) {
        // The listener holds a weak reference: a notice after this object is gone does nothing.
        engine::Ref<RemoteScriptableObjectsController> self(this);
        engine::PublisherKit::Instance().OnRemoteConfigFetched().AddListener([self](bool success) {
            if (RemoteScriptableObjectsController* controller = self.get())
                controller->OverrideScriptableObjects(success);
        });
    }
    // The listener works only while this object lives, so a level change must not destroy it.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void RemoteScriptableObjectsController::Start() {
    // Passes true without waiting for a fetch, so it applies whatever the kit returns at this
    // moment.
    if (_config && _config->runOnEngineStart) OverrideScriptableObjects(true);
}

void RemoteScriptableObjectsController::OverrideScriptableObjects(bool success) {
    if (!success || !_config) return;
    // A copy: an override could in principle change the list itself.
    const std::vector<engine::Ref<engine::Asset>> assets = _config->remotelyControlledScriptableObjects;
    for (const engine::Ref<engine::Asset>& ref : assets) {
        engine::Asset* asset = ref.get();
        if (!asset) {
            Debug::LogWarning(
                "[RemoteScriptableObjects] an entry of the config's asset list is empty; skipped");
            continue;
        }
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*asset);
        // The self function is needed later to get the pointer that the field setters work on, so
        // a type without one can't be processed.
        if (!type || !type->self) {
            Debug::LogWarning("[RemoteScriptableObjects] asset " + asset->name() +
                              " has no registered type; skipped");
            continue;
        }
        for (const FieldInfo& field : type->fields) {
            // The kind is checked first, so unsupported fields cause no key building, kit lookup
            // or debug line. Excluded keys are also dropped before the lookup.
            if (!_config->IsTypeSupported(field)) continue;
            if (_config->IsFieldExcluded(GetFieldName(*asset, field))) continue;
            TryOverrideFieldRemotely(*asset, *type, field);
        }
    }
}

void RemoteScriptableObjectsController::TryOverrideFieldRemotely(engine::Asset& asset,
                                                                 const engine::TypeInfo& type,
                                                                 const FieldInfo& field) {
    const std::string key = GetFieldName(asset, field);
    std::optional<std::string> value = GetRemoteValueForField(key);
    // Empty text means no override, so a remote value can't blank a text field or empty a list.
    if (!value || value->empty()) return;
    // The setters take an untyped pointer, so the asset is first converted by its own registered
    // type.
    void* self = type.self(&asset);
    bool written = false;
    switch (field.kind) {
    case FieldKind::Bool:
        written = OverrideBoolean(self, field, *value);
        break;
    case FieldKind::Int:
        written = OverrideInteger(self, field, *value);
        break;
    case FieldKind::Float:
        written = OverrideFloat(self, field, *value);
        break;
    case FieldKind::Enum:
        written = OverrideEnum(self, field, *value);
        break;
    case FieldKind::String:
        written = OverrideString(self, field, *value);
        break;
    case FieldKind::List:
        // The element kind decides the list parser, by the same type names that IsTypeSupported
        // compares. Other element kinds leave without a warning, as do the kinds under default.
        if (field.typeName == engine::FieldKindName(FieldKind::Int))
            written = OverrideListInt(self, field, *value);
        else if (field.typeName == engine::FieldKindName(FieldKind::Float))
            written = OverrideListFloat(self, field, *value);
        else if (field.typeName == engine::FieldKindName(FieldKind::String))
            written = OverrideListString(self, field, *value);
        else
            return;
        break;
    default:
        return;
    }
    // The parsers return only true or false, so the key and the raw text are added to the log
    // here.
    if (!written) {
        Debug::LogWarning("[RemoteScriptableObjects] " + key + ": the remote value '" + *value +
                          "' does not parse as " +
                          (field.kind == FieldKind::List ? "a list of " + field.typeName
                                                         : std::string(engine::FieldKindName(field.kind))) +
                          "; the field keeps its value");
    }
}

// For asset Shop and field Rate the key is "Shop_Rate", or "Rate" with the prefix off. Without the
// prefix, fields of the same name in different assets share one remote value. Exclusion and lookup
// both use this method, so their keys agree.
std::string RemoteScriptableObjectsController::GetFieldName(const engine::Asset& asset,
                                                            const FieldInfo& field) const {
    if (_config && !_config->useScriptableObjectNamePrefix) return field.name;
    return asset.name() + "_" + field.name;
}

std::optional<std::string>
RemoteScriptableObjectsController::GetRemoteValueForField(const std::string& fieldName) const {
    std::optional<std::string> value;
    // The default is empty text, so a missing key and an empty value look the same from here on.
    std::string text = engine::PublisherKit::Instance().GetRemoteString(fieldName, "");
    if (!text.empty()) value = std::move(text);
    CheckPrintDebug(fieldName, value);
    return value;
}

// Runs before parsing, so the ASSIGNED line shows what arrived and doesn't prove that the field
// took it.
void RemoteScriptableObjectsController::CheckPrintDebug(
    const std::string& fieldName, const std::optional<std::string>& newFieldValue) const {
    if (!_config || !_config->printDebugs) return;
    if (!newFieldValue || newFieldValue->empty()) {
        Debug::Log("[RemoteScriptableObjects] CHECKED FIELD: " + fieldName + " HAS NO OVERRIDE");
    } else {
        Debug::Log("[RemoteScriptableObjects] CHECKED FIELD: " + fieldName +
                   " ASSIGNED REMOTE VALUE: " + *newFieldValue);
    }
}

// No text fails to parse here: "yes", "0" and " true" with its leading space all write false. The
// text is not trimmed, unlike numbers.
bool RemoteScriptableObjectsController::OverrideBoolean(void* self, const FieldInfo& field,
                                                        std::string_view text) {
    const bool value = text == "1" || text == "True" || text == "TRUE" || text == "true";
    return SetField(self, field, value);
}

bool RemoteScriptableObjectsController::OverrideInteger(void* self, const FieldInfo& field,
                                                        std::string_view text) {
    int32_t value = 0;
    // The setter runs only if parsing succeeded, so the initial 0 is never written for bad text.
    return ParseInt32(text, value) && SetField(self, field, value);
}

bool RemoteScriptableObjectsController::OverrideFloat(void* self, const FieldInfo& field,
                                                      std::string_view text) {
    float value = 0.0f;
    return ParseFloat32(text, value) && SetField(self, field, value);
}

// Combines comma-separated items with bitwise or. If A is 1 and B is 2, "A, B" gives 3, which is
// accepted only if the enum also names 3. An unregistered enum type is refused.
bool RemoteScriptableObjectsController::OverrideEnum(void* self, const FieldInfo& field,
                                                     std::string_view text) {
    const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(field.typeName);
    if (!info) return false;
    int32_t combined = 0;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        int32_t item = 0;
        // One bad item rejects the whole text. A trailing comma as in "A," leaves an empty item
        // and so fails too. On the last item the count is npos, which takes the rest of the text.
        if (!ParseEnumItem(*info, text.substr(start, comma == std::string_view::npos ? comma : comma - start),
                           item)) {
            return false;
        }
        combined |= item;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // The field only ever holds a value of its enum, so a combination must name one too.
    const std::string* name = info->NameOf(combined);
    // The setter receives the name of the combined value, not its number.
    return name && SetField(self, field, *name);
}

// Spaces are kept, and the view is copied into a string that the JSON value can own.
bool RemoteScriptableObjectsController::OverrideString(void* self, const FieldInfo& field,
                                                       std::string_view text) {
    return SetField(self, field, std::string(text));
}

// The whole list is built before the single write, so "1;x;3" leaves the old list intact instead
// of storing part of the new one. Spaces around each number are allowed.
bool RemoteScriptableObjectsController::OverrideListInt(void* self, const FieldInfo& field,
                                                        std::string_view text) {
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view piece : SplitList(text)) {
        int32_t value = 0;
        if (!ParseInt32(piece, value)) return false;
        list.push_back(value);
    }
    return SetField(self, field, list);
}

// Works like the integer list, with ';' between items and '.' as the decimal point: "0.5; 2" gives
// two floats, while "0.5;" fails on its empty last piece.
bool RemoteScriptableObjectsController::OverrideListFloat(void* self, const FieldInfo& field,
                                                          std::string_view text) {
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view piece : SplitList(text)) {
        float value = 0.0f;
        if (!ParseFloat32(piece, value)) return false;
        list.push_back(value);
    }
    return SetField(self, field, list);
}

// Pieces are taken untrimmed and empty ones are kept, so "a; b;" gives "a", " b" and an empty
// text. No piece can fail to parse.
bool RemoteScriptableObjectsController::OverrideListString(void* self, const FieldInfo& field,
                                                           std::string_view text) {
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view piece : SplitList(text))
        list.push_back(std::string(piece));
    return SetField(self, field, list);
}
