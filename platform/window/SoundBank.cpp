/*
 * Loads a JSON table from clip names to sound file paths and answers lookups in it. A faulty
 * document fails the whole load, while a faulty entry is only reported and skipped.
 */
#include "platform/window/SoundBank.h"

#include "platform/services/Files.h"
#include "platform/services/Json.h"

namespace engine {

bool SoundBank::Load(const std::string& path, const std::string& dataFolder, std::string& error,
                     std::string* problems) {
    std::string text;
    if (!Files::ReadText(path, text)) {
        error = "cannot read the sound file '" + path + "'";
        return false;
    }
    nlohmann::json doc;
    std::string parseError;
    if (!Json::Parse(text, doc, &parseError)) {
        error = "the sound file '" + path + "' is not JSON: " + parseError;
        return false;
    }
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        error = "the sound file '" + path + "' has no \"clips\" object";
        return false;
    }
    // Filled aside and moved in at the end. A successful load replaces the whole table, so clips
    // absent from the new file are gone.
    std::unordered_map<std::string, std::string> loaded;
    for (const auto& [clip, file] : doc["clips"].items()) {
        if (!file.is_string() || file.get<std::string>().empty()) {
            if (problems) *problems += "clip '" + clip + "': the file must be a text\n";
            continue;
        }
        std::string where = file.get<std::string>();
        // front() needs a non-empty text, which the check above ensures.
        if (where.front() != '/') where = dataFolder + "/" + where;
        loaded.emplace(clip, std::move(where));
    }
    files_ = std::move(loaded);
    return true;
}

// The pointer leads into the table, so do not keep it across a Load.
const std::string* SoundBank::Find(const std::string& clip) const {
    auto it = files_.find(clip);
    return it == files_.end() ? nullptr : &it->second;
}

} // namespace engine
