#pragma once
// Writing what the window shows to a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // Writes `rgb` (width * height * 3 bytes, top row first) as a PNG file.
    //  @param[in] width, height  Pixels. [Limit: > 0]
    // Returns false, with an error logged, for a bad size, a short buffer or a file that cannot
    // be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

    // Reads the current OpenGL read buffer (the frame just drawn, before it is shown) into `rgb`,
    // top row first. Needs a current GL context.
    static void ReadFramebuffer(int width, int height, std::vector<uint8_t>& rgb);
};

} // namespace engine
