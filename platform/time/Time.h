#pragma once
// Frame timing. The engine steps frames itself (headless: a fixed delta, so runs are
// deterministic), and fills these values before any component runs.

namespace engine {

struct Time {
    // Scaled frame time in seconds; inside FixedUpdate it is the fixed step.
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    // Seconds of game time per physics step.
    static inline float fixedDeltaTime = 0.02f;
    // Game speed; 0 stops game time (fixed steps, game-time waits, delayed calls). Negative counts as 0.
    static inline float timeScale = 1.0f;
    // A frame never advances game time by more than this (after a focus loss or a stall).
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Game time since start (scaled) and real time since start (unscaled, engine-stepped).
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;
    static inline int frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        timeScale = 1.0f;
        maximumDeltaTime = 1.0f / 3.0f;
        time = unscaledTime = fixedTime = realtimeSinceStartup = timeSinceLevelLoad = 0.0f;
        frameCount = 0;
    }
};

} // namespace engine
