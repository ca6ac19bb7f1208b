/*
 * Reads and writes JSON through nlohmann-json, turning failures to parse into a false result.
 * Parse first runs a quiet parse and, only when that fails and the caller wants a reason, reads
 * the text a second time through ErrorOnlySax to obtain the message. The header's FromJson and
 * ToJson templates build on Parse, Dump and ReportWriteFailure.
 */
#include "platform/services/Json.h"

#include "platform/core/Debug.h"

namespace engine {
namespace {

// Sees only the parse error: used to explain a text the non-throwing parse already rejected.
class ErrorOnlySax : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string message = "invalid JSON";

    // The value callbacks return true so that the parse goes on until it meets the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        // Returning false ends the parse, so the message kept is that of the first error.
        message = ex.what();
        return false;
    }
};

} // namespace

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string* error) {
    try {
        // A rejected text yields a discarded value that carries no message. Parsing into a local
        // keeps out untouched until success is certain.
        nlohmann::json parsed =
            nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) {
            if (error != nullptr) {
                ErrorOnlySax sax;
                nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
                *error = sax.message;
            }
            return false;
        }
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        // Only resource failures get here; the parse itself reports through is_discarded.
        if (error != nullptr) {
            *error = e.what();
        }
        return false;
    }
}

std::string Json::Dump(const nlohmann::json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Json::ReportWriteFailure(const char* what) {
    Debug::LogError(std::string("Json.ToJson: the record could not be written: ") + what);
}

} // namespace engine
