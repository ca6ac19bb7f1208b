#pragma once
// Text files shipped in the data folder (localization tables and the like), looked up by name.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // Loads "<Files::DataPath()>/<name>.txt" ("localization/English") as UTF-8 text with a leading
    // byte-order mark removed. nullopt without a log line when the file is missing (reporting that
    // is the caller's call); nullopt with a logged error when the file cannot be read or `name` is
    // empty, absolute, or contains ".." or a NUL.
    static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace engine
