/*
 * Collects the values of one analytics event in a list and turns them into text on demand. Set
 * unwraps an AnalyticsArg into the list, Find walks the list, and TextOf wraps the value found so
 * that Text can format it. Enum values become text when the AnalyticsArg is built, so the list
 * holds no enum numbers.
 */
#include "game/state/AnalyticsParameters.h"

#include "platform/core/Debug.h"
#include "platform/level/TypeRegistry.h"

#include <charconv>

std::string AnalyticsEnumName(std::type_index enumType, int32_t value) {
    const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(enumType);
    if (info) {
        if (const std::string* name = info->NameOf(value)) return *name;
    }
    // A null info means the enum itself is unknown; otherwise just this number lacks a name, and
    // the warning tells the two apart.
    engine::Debug::LogWarning("[Analytics] no value name for " +
                              std::string(info ? info->name : "an unregistered enum") + " number " +
                              std::to_string(value) + "; the number is reported");
    return std::to_string(value);
}

std::string AnalyticsArg::Text() const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    if (const auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the range buffer to end. It
    // ignores the locale, so 0.5 stays "0.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value_));
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void AnalyticsParameters::Set(const std::string& key, const AnalyticsArg& value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = value.value();
            return;
        }
    }
    entries_.emplace_back(key, value.value());
}

const engine::AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string AnalyticsParameters::TextOf(std::string_view key) const {
    const engine::AnalyticsValue* value = Find(key);
    return value ? AnalyticsArg(*value).Text() : std::string();
}

std::vector<std::string> AnalyticsParameters::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}
