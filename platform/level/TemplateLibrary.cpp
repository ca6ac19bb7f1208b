/*
 * Loads templates on demand and keeps the built objects so that later calls share them. Get looks
 * among the loaded ones first, then checks the name, the loads in progress and the depth before it
 * builds the file. Building can come back into Get through a "$template" reference, so the set of
 * loads in progress serves both as cycle guard and as depth counter.
 */
#include "platform/level/TemplateLibrary.h"

#include "platform/level/LevelLoader.h"
#include "platform/services/Files.h"

#include <map>
#include <set>

namespace engine {
namespace {

struct Library {
    std::string folder;
    // Owns the objects: a root handed out by Get is valid until Clear or until AddFromText
    // replaces that template.
    std::map<std::string, LoadedObjects, std::less<>> loaded;
    std::set<std::string, std::less<>> loading; // guards templates that (indirectly) contain themselves
    // Set when the nesting limit stopped a load: the templates between it and the level do not
    // wrap it again, so the level's error stays one short line.
    std::string nestingError;
};

Library& Lib() {
    static Library library;
    return library;
}

// A slash inside the name is allowed, so "Enemies/Boss" reads from a subfolder, but a leading one
// is not.
bool ValidName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '\\' || c == '\0' || c == ':') return false;
    }
    return name.front() != '/';
}

GameObject* RootOf(LoadedObjects& objects, std::string_view name, std::string& error) {
    if (objects.roots.size() != 1) {
        error = "template '" + std::string(name) + "' must have exactly one root object";
        return nullptr;
    }
    return objects.roots.front();
}

} // namespace

void TemplateLibrary::SetFolder(std::string folder) {
    Lib().folder = std::move(folder);
}

GameObject* TemplateLibrary::Get(std::string_view name, std::string& error) {
    Library& lib = Lib();
    if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return RootOf(it->second, name, error);
    if (!ValidName(name)) {
        error = "'" + std::string(name) + "' is not a valid template name";
        return nullptr;
    }
    // If A holds B and B holds A, the inner request for A finds it still in the set and stops
    // here.
    if (lib.loading.count(name)) {
        error = "template '" + std::string(name) + "' contains itself";
        return nullptr;
    }
    // The set holds one name per open load, so with 64 open the 65th is refused.
    if (static_cast<int>(lib.loading.size()) >= kMaxNesting) {
        error =
            "templates nest deeper than " + std::to_string(kMaxNesting) + " (at '" + std::string(name) + "')";
        lib.nestingError = error;
        return nullptr;
    }
    std::string folder = lib.folder.empty() ? Files::DataPath() + "/templates" : lib.folder;
    std::string path = folder + "/" + std::string(name) + ".json";
    lib.loading.insert(std::string(name));
    LoadedObjects objects;
    bool ok = LevelLoader::BuildFromFile(path, objects, error);
    // Removed before the result is tested, so a template that failed can be requested again.
    lib.loading.erase(std::string(name));
    if (!ok) {
        // Puts the short nesting message back in place of the one wrapped at this level; the
        // outermost load then clears it, so it can't leak into a later, unrelated error.
        if (!lib.nestingError.empty()) error = lib.nestingError;
        if (lib.loading.empty()) lib.nestingError.clear();
        return nullptr;
    }
    GameObject* root = RootOf(objects, name, error);
    if (!root) return nullptr;
    // Moving the lists leaves the objects where they are on the heap, so `root` stays valid.
    lib.loaded.emplace(std::string(name), std::move(objects));
    return root;
}

bool TemplateLibrary::AddFromText(std::string_view name, std::string_view text, std::string& error) {
    LoadedObjects objects;
    if (!LevelLoader::BuildFromText(text, "template " + std::string(name), objects, error)) return false;
    if (!RootOf(objects, name, error)) return false;
    // Needed because emplace keeps an existing entry. It comes after both checks, so a bad text
    // leaves the old template in place.
    Lib().loaded.erase(std::string(name));
    Lib().loaded.emplace(std::string(name), std::move(objects));
    return true;
}

void TemplateLibrary::Clear() {
    Lib().loaded.clear();
}

} // namespace engine
