#pragma once
// The run's configuration assets, read once from data/assets/*.json. One asset per file:
//   {"type": "SceneData", "name": "Level_1", "fields": {...}}
// ("name" defaults to the file name without extension). Assets may reference each other and
// templates; level data references them as {"$asset": "<name>"}.

#include "platform/level/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase {
public:
    // Loads every *.json under `folder` (sorted by file name). A bad file is reported (file, asset
    // and field) and skipped; the others load. Returns the number of errors. Replaces what was loaded.
    static int LoadFolder(const std::string& folder);
    // Loads one asset from JSON text (tests); returns null and logs on error.
    static Asset* LoadFromText(std::string_view text, const std::string& sourceName);
    static Asset* Find(std::string_view name);
    template <class T> static T* Find(std::string_view name) { return dynamic_cast<T*>(Find(name)); }
    template <class T> static std::vector<T*> All() {
        std::vector<T*> out;
        for (Asset* a : AllAssets()) {
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }
    static std::vector<Asset*> AllAssets();
    static void Clear();
};

} // namespace engine
