#pragma once
// Templates: object hierarchies in data/templates/<Name>.json (the same object format as a level),
// loaded on first use and kept for the run outside the world. Level data references one as
// {"$template": "<Name>"}; Instantiate copies it into the world.

#include "platform/core/GameObject.h"

#include <string>
#include <string_view>

namespace engine {

class TemplateLibrary {
public:
    // Templates inside templates (through "template" or {"$template"}) nest at most this deep.
    static constexpr int kMaxNesting = 64;

    // The root of template `name`, loading it on first use; null with `error` set when it cannot load.
    static GameObject* Get(std::string_view name, std::string& error);
    // The folder templates are read from (default: <data>/templates).
    static void SetFolder(std::string folder);
    // Registers a template built in code or from text (tests); replaces one of the same name.
    static bool AddFromText(std::string_view name, std::string_view text, std::string& error);
    static void Clear();
};

} // namespace engine
