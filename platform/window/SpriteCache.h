#pragma once
// Sprite pictures for the window: data/sprites/<name>.png loaded once into OpenGL textures.
// A sprite without a picture (or with a name that is not a plain relative path) is remembered as
// missing, and the window draws a labelled rectangle for it instead.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

struct SpriteTexture {
    uint32_t texture = 0; // GL texture name; 0 when missing
    int width = 0;
    int height = 0;
    bool valid() const { return texture != 0; }
};

class SpriteCache {
public:
    SpriteCache() = default;
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The folder of the pictures; clears what was loaded. Needs the GL context that will draw them.
    void SetFolder(std::string folder);
    const std::string& folder() const { return folder_; }

    // The texture of `name` (loaded at first use); an invalid texture when there is no picture.
    const SpriteTexture& Get(const std::string& name);
    // Deletes every texture (before the GL context goes).
    void Clear();
    // Changes whenever textures already handed out may be gone (Clear, SetFolder).
    uint64_t revision() const { return revision_; }

    // Whether `name` may name a file under the folder: not empty, relative, no "..", no backslash.
    static bool IsSafeName(const std::string& name);

private:
    SpriteTexture Load(const std::string& name) const;

    std::string folder_;
    std::unordered_map<std::string, SpriteTexture> textures_;
    uint64_t revision_ = 0;
};

} // namespace engine
