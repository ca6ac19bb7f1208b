#pragma once
// The parameter map of one analytics event: keys keep the order in which they were first added,
// and writing a key that is present replaces its value in place. Values are the kit's kinds
// (integer, float, text, bool); an enum value is stored as its registered value name.

#include "platform/kit/PublisherKit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The registered value name of an enum value; its decimal number (with a warning) when the enum or
// the value is not registered.
std::string AnalyticsEnumName(std::type_index enumType, int32_t value);

// One value as callers pass it: 32-bit ints and floats widen losslessly; enums become names.
class AnalyticsArg {
public:
    AnalyticsArg(int32_t v) : value_(int64_t{v}) {}
    AnalyticsArg(bool v) : value_(v) {}
    AnalyticsArg(float v) : value_(double{v}) {}
    AnalyticsArg(double v) : value_(v) {}
    AnalyticsArg(std::string v) : value_(std::move(v)) {}
    AnalyticsArg(const char* v) : value_(std::string(v ? v : "")) {}
    AnalyticsArg(engine::AnalyticsValue v) : value_(std::move(v)) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    AnalyticsArg(E v) : value_(AnalyticsEnumName(std::type_index(typeid(E)), static_cast<int32_t>(v))) {}

    const engine::AnalyticsValue& value() const { return value_; }
    // The value as text: texts unchanged, integers in decimal, bools "True"/"False", floats in
    // their shortest round-trip form.
    std::string Text() const;

private:
    engine::AnalyticsValue value_;
};

class AnalyticsParameters {
public:
    // Appends `key`, or replaces its value where it already stands.
    void Set(const std::string& key, const AnalyticsArg& value);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The value under `key`; null when absent.
    const engine::AnalyticsValue* Find(std::string_view key) const;
    // The value under `key` as text (AnalyticsArg::Text); empty when absent.
    std::string TextOf(std::string_view key) const;
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    // The keys in order (tests and logs).
    std::vector<std::string> Keys() const;

    const engine::AnalyticsParams& entries() const { return entries_; }
    engine::AnalyticsParams::const_iterator begin() const { return entries_.begin(); }
    engine::AnalyticsParams::const_iterator end() const { return entries_.end(); }

private:
    engine::AnalyticsParams entries_;
};
