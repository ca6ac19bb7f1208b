#pragma once
// The rich-text label under its other name, so level data and game code may use either; it is a
// Text in every way (GetComponent<Text> finds it).

#include "platform/ui/Text.h"

namespace engine {

class TextMeshProUGUI : public Text {};

} // namespace engine
