/*
 * Changes the output size as a pair: a request of 0 x 720 fails on its width and leaves the height
 * alone too. Reset also restores the sleep setting, which SetResolution does not touch.
 */
#include "platform/present/Screen.h"

#include "platform/core/Debug.h"

#include <string>

namespace engine {

bool Screen::SetResolution(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) {
        Debug::LogError("Screen: resolution " + std::to_string(newWidth) + " x " + std::to_string(newHeight) +
                        " is not valid; kept " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    width = newWidth;
    height = newHeight;
    return true;
}

void Screen::Reset() {
    width = kDefaultWidth;
    height = kDefaultHeight;
    sleepTimeout = SleepTimeout::SystemSetting;
}

} // namespace engine
