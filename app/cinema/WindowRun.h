#pragma once
// How `cinema` plays once the game is loaded: in the window when a display answers, else
// headless (saying so), stepping the same fixed frame time either way.

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct PlayDef {
    bool headless = false;
    // Game seconds to run; < 0: until the window closes (headless: 60).
    float seconds = -1.0f;
    // The window's last frame goes here as a PNG (the run then goes as fast as it can and, without
    // `seconds`, lasts 5 game seconds). Ignored, with a notice, when running headless.
    std::optional<std::string> screenshot;
};

// Runs the game; returns the process exit code (0, or 1 when the screenshot was not written).
int Play(engine::Engine& engine, const PlayDef& def);

} // namespace app
