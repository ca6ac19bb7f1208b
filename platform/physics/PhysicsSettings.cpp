/*
 * Reads layer names and ignored layer pairs from a JSON file and gives them to physics worlds. Two
 * function-local statics hold the shared state: the settings in force and the data folder they
 * belong to. Load builds a complete new value and moves it in only after its checks have passed.
 * ApplyTo reloads when the folder differs, then names layers before it looks up the pairs, because
 * the pairs are stored by name.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/core/Debug.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

struct Settings {
    std::vector<std::pair<int, std::string>> names;
    std::vector<std::pair<std::string, std::string>> ignored; // by name: layers may be renamed
};

Settings& Current() {
    static Settings settings;
    return settings;
}

// The data folder the settings came from (none yet: read at the first world).
std::optional<std::string>& LoadedFrom() {
    static std::optional<std::string> folder;
    return folder;
}

bool Fail(const std::string& path, const std::string& what) {
    Debug::LogError("Physics settings " + path + ": " + what + "; settings unchanged");
    return false;
}

// The layer a name stands for: one named in this file first, then the project's names.
int LayerNamed(const Settings& s, const std::string& name) {
    // The parsed object sorts its keys as text, so if "10" and "8" carry the same name, layer 10
    // is found first.
    for (const auto& [layer, n] : s.names) {
        if (n == name) return layer;
    }
    return LayerMask::NameToLayer(name);
}

} // namespace

bool PhysicsSettings::Load(const std::string& path) {
    std::string text;
    if (!Files::ReadText(path, text)) return Fail(path, "cannot be read");
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value instead.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(path, "is not a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key != "layers" && key != "ignoreCollisions") return Fail(path, "unknown entry \"" + key + "\"");
    }
    Settings next;
    if (json.contains("layers")) {
        const nlohmann::json& layers = json["layers"];
        if (!layers.is_object()) return Fail(path, "\"layers\" must map layer numbers to names");
        for (const auto& [key, value] : layers.items()) {
            int layer = -1;
            try {
                size_t used = 0;
                layer = std::stoi(key, &used);
                // stoi stops at the first character it cannot use: "8x" gives 8 with used at 1
                // against a size of 2, so it is refused.
                if (used != key.size()) layer = -1;
            } catch (const std::exception&) {
                layer = -1;
            }
            if (layer < 0 || layer >= LayerMask::kLayerCount)
                return Fail(path, "layer \"" + key + "\" is not a number in 0..31");
            if (!value.is_string() || value.get<std::string>().empty())
                return Fail(path, "layer " + key + " needs a name");
            next.names.emplace_back(layer, value.get<std::string>());
        }
    }
    // Pairs are read after the layers because LayerNamed searches next.names, which lets a pair
    // use a name this same file introduces.
    if (json.contains("ignoreCollisions")) {
        const nlohmann::json& pairs = json["ignoreCollisions"];
        if (!pairs.is_array()) return Fail(path, "\"ignoreCollisions\" must be a list of layer name pairs");
        for (size_t i = 0; i < pairs.size(); ++i) {
            const nlohmann::json& pair = pairs[i];
            const std::string where = "ignoreCollisions[" + std::to_string(i) + "]";
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                return Fail(path, where + " must be two layer names");
            }
            const std::string a = pair[0].get<std::string>(), b = pair[1].get<std::string>();
            if (LayerNamed(next, a) < 0 || LayerNamed(next, b) < 0)
                return Fail(path, where + " names a layer that does not exist");
            next.ignored.emplace_back(a, b);
        }
    }
    Current() = std::move(next);
    // Held until the data folder changes.
    LoadedFrom() = Files::DataPath();
    return true;
}

void PhysicsSettings::ApplyTo(PhysicsWorld& world) {
    const std::string folder = Files::DataPath();
    if (LoadedFrom() != folder) {
        // Set before loading, so a missing or bad file is not tried again for each new world in
        // the same folder.
        LoadedFrom() = folder;
        const std::string path = folder + "/physics.json";
        Current() = Settings{};
        if (Files::Exists(path)) Load(path);
    }
    for (const auto& [layer, name] : Current().names) {
        // A layer 8 already called "Guest" stays "Guest"; a pair with "Visitor" then applies only
        // if some other layer has that name.
        if (LayerMask::LayerToName(layer).empty()) LayerMask::SetLayerName(layer, name);
    }
    // A pair whose layer now goes by another name no longer applies.
    for (const auto& [a, b] : Current().ignored) {
        const int la = LayerMask::NameToLayer(a), lb = LayerMask::NameToLayer(b);
        if (la >= 0 && lb >= 0) world.IgnoreLayerCollision(la, lb, true);
    }
}

void PhysicsSettings::Clear() {
    Current() = Settings{};
    // An empty optional equals no string, so the next ApplyTo takes the reload path whatever the
    // folder is.
    LoadedFrom() = std::nullopt;
}

// The reference is to the shared static: a later Load, ApplyTo or Clear can replace the contents,
// so copy the list to keep it.
const std::vector<std::pair<int, std::string>>& PhysicsSettings::layerNames() {
    return Current().names;
}
const std::vector<std::pair<std::string, std::string>>& PhysicsSettings::ignoredPairs() {
    return Current().ignored;
}

} // namespace engine
