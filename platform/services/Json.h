#pragma once
// JSON text in and out without exceptions. Parse and Dump wrap nlohmann-json; FromJson / ToJson
// carry plain records.
//
// A record opts in by declaring, in its own namespace (found by argument-dependent lookup):
//
//     struct SaveSlot { std::string name; int64_t savedAt = 0; };
//     void to_json(nlohmann::json& j, const SaveSlot& s) { j = {{"name", s.name}, {"savedAt", s.savedAt}}; }
//     void from_json(const nlohmann::json& j, SaveSlot& s) {
//         j.at("name").get_to(s.name);              // required field: missing or wrong type fails
//         s.savedAt = j.value("savedAt", s.savedAt); // optional field: keeps what the record had
//     }
//
// Standard containers of such records (and of plain values) work as nlohmann-json knows them.
// from_json may throw nlohmann's exceptions on a missing or mistyped field; FromJson catches them
// and reports the failure instead.

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Json {
public:
    // Parses one JSON document (surrounding spaces allowed, nothing else after it).
    // Returns true and sets `out` on success; on failure returns false, leaves `out` as it was and,
    // when `error` is not null, writes the parser's message (with the byte position) to it.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string* error);

    // Compact text, or indented by 2 spaces. Invalid UTF-8 in strings becomes U+FFFD instead of failing.
    static std::string Dump(const nlohmann::json& value, bool indented);

    // Parses `text` into a record through its from_json. The record is filled in a copy of `out`
    // (so optional fields start from out's values) and only moved into `out` when everything
    // succeeded: on any error `out` is unchanged, false is returned and `error` (if not null) says why.
    template <class T> static bool FromJson(std::string_view text, T& out, std::string* error) {
        nlohmann::json document;
        if (!Parse(text, document, error)) {
            return false;
        }
        try {
            T filled = out;
            document.get_to(filled);
            out = std::move(filled);
            return true;
        } catch (const std::exception& e) {
            if (error != nullptr) {
                *error = std::string("JSON does not fit the record: ") + e.what();
            }
            return false;
        }
    }

    // The record's JSON text through its to_json; "null" with a logged error if to_json throws.
    template <class T> static std::string ToJson(const T& value, bool indented = false) {
        nlohmann::json document;
        try {
            document = value;
        } catch (const std::exception& e) {
            ReportWriteFailure(e.what());
            return "null";
        }
        return Dump(document, indented);
    }

private:
    static void ReportWriteFailure(const char* what);
};

} // namespace engine
