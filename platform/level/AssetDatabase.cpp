/*
 * Turns JSON documents into Asset objects and keeps them by name in one map shared by the whole
 * program. A document passes through ParseDocument (text to JSON), ParseHeader (type, name and an
 * object still without its values) and ApplyFields (values written through the registered field
 * readers). LoadFolder finishes the header step for the whole folder before it fills a field,
 * while LoadFromText takes one document through all steps at once. The map owns the assets:
 * pointers from Find and AllAssets end with Clear, with the next LoadFolder or when LoadFromText
 * replaces the name.
 */
#include "platform/level/AssetDatabase.h"

#include "platform/core/Debug.h"
#include "platform/level/TypeRegistry.h"
#include "platform/services/Json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// std::less<> lets Find look up a string_view without building a std::string.
struct Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
};

Store& Assets() {
    static Store store;
    return store;
}

// An asset between the two passes of LoadFolder. `raw` stays usable after `asset` has been moved
// into the store, because moving a unique_ptr does not move the object.
struct Parsed {
    std::unique_ptr<Asset> asset;
    Asset* raw = nullptr;
    const TypeInfo* info = nullptr;
    json fields;
    std::string source;
};

// Creates the asset but only stores its fields for later. On failure `out` may already be partly
// filled, so callers drop it.
bool ParseHeader(const json& doc, const std::string& source, const std::string& defaultName, Parsed& out,
                 std::string& error) {
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        error = source + ": an asset needs a \"type\" text";
        return false;
    }
    // Unknown entries are refused, so a misspelt "fields" is an error and not an asset with
    // default values.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "type" && it.key() != "name" && it.key() != "fields") {
            error = source + ": unknown entry \"" + it.key() + "\"";
            return false;
        }
    }
    std::string type = doc["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(type);
    // A name registered for something other than an asset, such as a component, is refused here
    // too.
    if (!info || info->category != TypeCategory::Asset || !info->createAsset) {
        error = source + ": unknown asset type '" + type + "'";
        return false;
    }
    std::string name = defaultName;
    if (doc.contains("name")) {
        if (!doc["name"].is_string() || doc["name"].get<std::string>().empty()) {
            error = source + ": \"name\" must be a text";
            return false;
        }
        name = doc["name"].get<std::string>();
    }
    out.asset = info->createAsset();
    out.raw = out.asset.get();
    out.asset->SetName(name);
    out.asset->SetTypeName(info->name);
    out.info = info;
    out.fields = doc.contains("fields") ? doc["fields"] : json::object();
    out.source = source;
    if (!out.fields.is_object()) {
        error = source + ": \"fields\" must be an object";
        return false;
    }
    return true;
}

// Writes straight into the asset, so after a failure the earlier fields stay set and the caller
// must discard it. The JSON library keeps objects sorted by key, so fields are applied in key
// order, not in file order.
bool ApplyFieldsUnguarded(Parsed& p, std::string& error) {
    LoadContext ctx;
    ctx.file = p.source;
    // The field readers take an untyped pointer to the concrete type; `self` makes it from the
    // Asset pointer.
    void* self = p.info->self(p.raw);
    for (auto it = p.fields.begin(); it != p.fields.end(); ++it) {
        const FieldInfo* field = p.info->FindField(it.key());
        std::string prefix =
            p.source + ": asset '" + p.raw->name() + "' (" + p.info->name + "), field '" + it.key() + "': ";
        if (!field) {
            error = prefix + "unknown field";
            return false;
        }
        std::string problem;
        if (!field->fromJson(self, it.value(), ctx, problem)) {
            error = prefix + problem;
            return false;
        }
    }
    return true;
}

// Every exception of the JSON library becomes the one error line naming the file.
bool ApplyFields(Parsed& p, std::string& error) {
    try {
        return ApplyFieldsUnguarded(p, error);
    } catch (const std::exception& e) {
        error = p.source + ": asset '" + p.raw->name() + "': bad value (" + e.what() + ")";
        return false;
    }
}

bool ParseDocument(std::string_view text, const std::string& source, json& doc, std::string& error) {
    std::string why;
    if (!Json::Parse(text, doc, &why)) {
        error = source + ": not valid JSON (" + why + ")";
        return false;
    }
    return true;
}

// Fails only when the file cannot be opened. Binary mode keeps the bytes as they are, without
// line-end conversion.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

} // namespace

int AssetDatabase::LoadFolder(const std::string& folder) {
    Clear();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec) {
        Debug::LogError("Assets: cannot read the folder " + folder + " (" + ec.message() + ")");
        return 1;
    }
    // Directory order is unspecified. Sorting fixes which file wins a duplicate name: if a.json
    // and b.json both use "X", a.json is kept and b.json is reported.
    std::sort(files.begin(), files.end());

    // Two passes, so assets may reference each other in any order.
    int errors = 0;
    std::vector<Parsed> parsed;
    for (const auto& path : files) {
        std::string text, error;
        if (!ReadFile(path.string(), text)) {
            Debug::LogError(path.string() + ": cannot be read");
            ++errors;
            continue;
        }
        json doc;
        if (!ParseDocument(text, path.string(), doc, error)) {
            Debug::LogError(error);
            ++errors;
            continue;
        }
        Parsed p;
        if (!ParseHeader(doc, path.string(), path.stem().string(), p, error)) {
            Debug::LogError(error);
            ++errors;
            continue;
        }
        if (Assets().assets.count(p.asset->name())) {
            Debug::LogError(path.string() + ": the asset name '" + p.asset->name() + "' is used twice");
            ++errors;
            continue;
        }
        // The null entry reserves the name, so the check above catches a later file that uses it
        // again.
        Assets().assets.emplace(p.raw->name(), nullptr);
        parsed.push_back(std::move(p));
    }
    // Publish every asset first (references resolve by name), then fill their fields.
    for (Parsed& p : parsed)
        Assets().assets[p.raw->name()] = std::move(p.asset);
    std::vector<Asset*> loaded;
    for (Parsed& p : parsed) {
        std::string error;
        if (!ApplyFields(p, error)) {
            Debug::LogError(error);
            ++errors;
            // Find no longer returns the failed asset, and its OnLoaded is not called.
            Assets().assets.erase(p.raw->name());
            continue;
        }
        loaded.push_back(p.raw);
    }
    // Runs after the last field is set, so OnLoaded may read the fields of other assets, but not
    // rely on their OnLoaded having run.
    for (Asset* a : loaded)
        a->OnLoaded();
    return errors;
}

// Adds to the store without clearing it. Without a "name" entry, the source "data/Level_1.json"
// gives the name "Level_1".
Asset* AssetDatabase::LoadFromText(std::string_view text, const std::string& sourceName) {
    json doc;
    std::string error;
    if (!ParseDocument(text, sourceName, doc, error)) {
        Debug::LogError(error);
        return nullptr;
    }
    Parsed p;
    std::string stem = std::filesystem::path(sourceName).stem().string();
    if (!ParseHeader(doc, sourceName, stem, p, error) || !ApplyFields(p, error)) {
        Debug::LogError(error);
        return nullptr;
    }
    // The asset is not in the store yet, so Find with its name still gives the earlier asset or
    // null here.
    p.asset->OnLoaded();
    Asset* raw = p.asset.get();
    // Destroys an earlier asset of the same name.
    Assets().assets[raw->name()] = std::move(p.asset);
    return raw;
}

Asset* AssetDatabase::Find(std::string_view name) {
    auto it = Assets().assets.find(name);
    return it == Assets().assets.end() ? nullptr : it->second.get();
}

// The result is sorted by asset name, the order of the map.
std::vector<Asset*> AssetDatabase::AllAssets() {
    std::vector<Asset*> out;
    for (auto& [n, a] : Assets().assets) {
        // Skips the null entries that reserve names while LoadFolder reads its files.
        if (a) out.push_back(a.get());
    }
    return out;
}

void AssetDatabase::Clear() {
    Assets().assets.clear();
}

} // namespace engine
