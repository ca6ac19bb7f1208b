#pragma once

// Registers the tutorial steps and hints, the cut-scenes, the celebrity close-up, the surviving
// hook objects and the small scene components.
void RegisterOnboardingTypes();
