#pragma once
// The scene's lighting and fog, read by the window when it draws. Process-wide values: a level
// sets what it needs when it starts (tests that change them call Reset when done).
//
// `ambientLight` is the flat ambient colour the window tints with; the sky, equator and ground
// colours are the three-colour form of the same light, kept for code that writes them.

#include "platform/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};
    static constexpr Color kDefaultEquator{0.114f, 0.125f, 0.133f, 1.0f};
    static constexpr Color kDefaultGround{0.047f, 0.043f, 0.035f, 1.0f};
    static constexpr Color kDefaultFog{0.5f, 0.5f, 0.5f, 1.0f};

    static inline Color ambientLight = kDefaultAmbient;
    static inline Color ambientSkyColor = kDefaultAmbient;
    static inline Color ambientEquatorColor = kDefaultEquator;
    static inline Color ambientGroundColor = kDefaultGround;
    static inline float ambientIntensity = 1.0f;

    static inline bool fog = false;
    static inline Color fogColor = kDefaultFog;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;

    // Back to the defaults above.
    static void Reset();
};

} // namespace engine
