// Every class of the game that a level may hold must be in the type registry, or level data
// cannot place it: the test reads the game's headers for component and asset classes (direct or
// through another game class) and looks each one up; and every registered component can be made.

#include "game/GameTypes.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SourceClass {
    std::vector<std::string> bases;
    std::string file;
};

// Class name -> its direct bases, from every header under game/ and tools/ (the inspector
// belongs to the library and holds no game components). Macro bodies are skipped.
std::map<std::string, SourceClass> ReadClasses() {
    std::map<std::string, SourceClass> classes;
    const std::regex declaration(R"(^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    const std::filesystem::path root = CINEMA_SOURCE_DIR;
    for (const char* folder : {"game", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h" ||
                entry.path().string().find("/tools/inspector/") != std::string::npos)
                continue;
            std::ifstream in(entry.path());
            std::string line;
            bool inMacro = false;
            while (std::getline(in, line)) {
                const bool continues = !line.empty() && line.back() == '\\';
                if (inMacro || line.rfind("#define", 0) == 0) {
                    inMacro = continues;
                    continue;
                }
                std::smatch m;
                if (!std::regex_search(line, m, declaration)) continue;
                SourceClass& c = classes[m[1]];
                c.file = std::filesystem::relative(entry.path(), root).string();
                std::stringstream bases(m[2].str());
                for (std::string base; std::getline(bases, base, ',');) {
                    std::stringstream words(base);
                    std::string word, last;
                    while (words >> word)
                        last = word;
                    c.bases.push_back(last.substr(0, last.find('<')));
                }
            }
        }
    }
    return classes;
}

// The classes that derive, directly or through other game classes, from a component or an asset.
std::map<std::string, std::string> PlaceableClasses(const std::map<std::string, SourceClass>& classes) {
    std::map<std::string, std::string> placeable; // name -> file
    std::set<std::string> roots = {"engine::Component", "engine::Behaviour", "engine::Asset"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, c] : classes) {
            if (placeable.count(name)) continue;
            for (const std::string& base : c.bases) {
                if (roots.count(base) || placeable.count(base)) {
                    placeable[name] = c.file;
                    grew = true;
                    break;
                }
            }
        }
    }
    return placeable;
}

bool Registered(const std::string& name) {
    if (engine::TypeRegistry::Find(name)) return true;
    // Classes of the game's own namespaces register under "Namespace.Class".
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        const std::string& n = info->name;
        if (n.size() > name.size() && n.compare(n.size() - name.size(), name.size(), name) == 0 &&
            n[n.size() - name.size() - 1] == '.')
            return true;
    }
    return false;
}

TEST(GameTypes, EveryComponentAndAssetClassOfTheGameIsRegistered) {
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    const auto placeable = PlaceableClasses(ReadClasses());
    ASSERT_GT(placeable.size(), 100u) << "the header walk found too few classes to be trusted";
    for (const auto& [name, file] : placeable)
        EXPECT_TRUE(Registered(name)) << name << " (" << file << ") is not registered";
}

TEST(GameTypes, EveryRegisteredComponentCanBeMadeByName) {
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        if (info->category != engine::TypeCategory::Component || !info->createComponent) continue;
        std::string error;
        EXPECT_NE(engine::TypeRegistry::CreateComponent(info->name, error), nullptr)
            << info->name << ": " << error;
    }
}

// A bound method's object argument is matched against the components of the object that the level
// data names, by the argument's registered type name. A method registered before its argument's
// type would carry a compiler name that matches nothing, and every call would pass null.
TEST(GameTypes, EveryObjectArgumentOfABindableMethodIsARegisteredType) {
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        for (const engine::MethodInfo& m : info->methods) {
            if (m.arg != engine::ArgKind::Object || m.argType.empty() || m.argType == "GameObject") continue;
            EXPECT_NE(engine::TypeRegistry::Find(m.argType), nullptr)
                << info->name << "." << m.name << " takes '" << m.argType << "', which is not registered";
        }
    }
}

} // namespace
