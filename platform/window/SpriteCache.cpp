/*
 * Decodes pictures from a folder into OpenGL textures on first request and keeps each result,
 * failures included, until the next clear. Get looks in the map and calls Load only on a miss;
 * Load checks the folder, the name and the file before it decodes and uploads. References from Get
 * point into the map, so Clear ends them and raises the revision for holders to compare. Loading
 * and deleting make GL calls, so they need the context that owns the textures.
 */
#include "platform/window/SpriteCache.h"

#include "platform/core/Debug.h"

#include <GL/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <filesystem>

namespace engine {

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::SetFolder(std::string folder) {
    Clear();
    folder_ = std::move(folder);
}

void SpriteCache::Clear() {
    for (auto& [name, sprite] : textures_) {
        if (sprite.texture != 0) {
            GLuint id = sprite.texture;
            glDeleteTextures(1, &id);
        }
    }
    textures_.clear();
    // Raised even when no texture existed, because entries for missing pictures were handed out by
    // reference too.
    ++revision_;
}

bool SpriteCache::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // The `<=` lets a trailing slash yield an empty last part: for "a/" start reaches 2, the size,
    // and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

const SpriteTexture& SpriteCache::Get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // A missing picture is stored too, so the disk is not tried again until Clear. Growth of an
    // unordered_map leaves references to its values valid.
    return textures_.emplace(name, Load(name)).first->second;
}

SpriteTexture SpriteCache::Load(const std::string& name) const {
    SpriteTexture out;
    if (folder_.empty() || !IsSafeName(name)) return out;
    const std::string path = folder_ + "/" + name + ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return out;
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which is what the upload below
    // expects.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Debug::LogWarning("Window: sprite '" + path + "' is not a readable PNG (" + stbi_failure_reason() +
                          ")");
        return out;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default minifying filter wants mipmaps, and with only level 0 uploaded the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    out.texture = id;
    out.width = w;
    out.height = h;
    return out;
}

} // namespace engine
