/*
 * Loads a text from the data folder: it screens the name, checks that the file exists, then reads
 * it and strips the byte-order mark.
 */
#include "platform/services/TextResources.h"

#include "platform/core/Debug.h"
#include "platform/services/Files.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // The test for ".." looks at characters, not path parts, so "a..b" is refused too.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        std::string shown;
        for (const char c : name) {
            shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        }
        Debug::LogError("Resources.LoadText: refused the name \"" + shown + "\"");
        return std::nullopt;
    }
    const std::string path = Files::DataPath() + "/" + std::string(name) + ".txt";
    // A missing text is the caller's to report; Files would only log other failures.
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    std::string text;
    if (!Files::ReadText(path, text)) {
        return std::nullopt;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // substr stops at the end of the text, so a file shorter than the mark simply compares
    // unequal.
    if (std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

} // namespace engine
