#pragma once
// The output surface: its size in pixels (the window sets it when it opens or resizes; headless
// runs keep the default desktop size 1280 x 720, landscape) and the sleep setting.

namespace engine {

// Screen sleep settings for Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Screen {
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Pixels; cameras treat values below 1 as 1.
    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;
    // SleepTimeout::NeverSleep, SystemSetting, or seconds.
    static inline int sleepTimeout = SleepTimeout::SystemSetting;

    // Sets both sizes; sizes below 1 are reported and leave the size as it was. Returns whether set.
    static bool SetResolution(int newWidth, int newHeight);
    // Back to the defaults (tests that change the screen call this when done).
    static void Reset();
};

} // namespace engine
