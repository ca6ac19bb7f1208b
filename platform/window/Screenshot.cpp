/*
 * Reads the pixels of the current OpenGL frame into a packed RGB buffer and writes such a buffer
 * out as a PNG through stb_image_write. The two steps share no state but agree on one layout:
 * three bytes per pixel, no padding between rows, top row first.
 */
#include "platform/window/Screenshot.h"

#include "platform/core/Debug.h"

#include <GL/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screenshot: bad size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    // A longer buffer passes; the bytes past `need` are ignored.
    if (rgb.size() < need) {
        Debug::LogError("Screenshot: " + std::to_string(rgb.size()) + " bytes given for a " +
                        std::to_string(width) + "x" + std::to_string(height) + " picture");
        return false;
    }
    if (path.empty() || stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
        Debug::LogError("Screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}

void Screenshot::ReadFramebuffer(int width, int height, std::vector<uint8_t>& rgb) {
    const size_t row = static_cast<size_t>(width) * 3;
    rgb.assign(row * static_cast<size_t>(height), 0);
    if (width <= 0 || height <= 0) return;
    // GL pads rows to 4 bytes by default: at width 5 a row would take 16 bytes instead of 15 and
    // overrun the tight buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // GL rows run bottom up; files run top down.
    std::vector<uint8_t> swap(row);
    // With an odd height the middle row stays put: height 5 swaps rows 0 and 4, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgb.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgb.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

} // namespace engine
