#pragma once
// Registration of the cinema map (screen, markers, camera), the passive cinema income, the map's
// progress strip and the task progress bar.

void RegisterMapTypes();
