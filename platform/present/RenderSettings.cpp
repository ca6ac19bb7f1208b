/*
 * Puts the process-wide lighting and fog values back to their starting state; a setting added to
 * the header needs its own line in Reset.
 */
#include "platform/present/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    ambientLight = kDefaultAmbient;
    ambientSkyColor = kDefaultAmbient;
    ambientEquatorColor = kDefaultEquator;
    ambientGroundColor = kDefaultGround;
    ambientIntensity = 1.0f;
    fog = false;
    fogColor = kDefaultFog;
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
}

} // namespace engine
