#pragma once
// An image that shows one icon of a currency (a universalCash record shows the level cash's).
// Level images set InitOnStart; the event shop's blocks call Init. The other currency-dependent
// looks grow beside it.

#include "platform/core/Component.h"

#include <cstdint>

class CurrencyData;

namespace engine {
class Image;
}

class CurrencyDependImage : public engine::Behaviour {
public:
    // ---- level data ----
    bool InitOnStart = false;
    engine::Ref<CurrencyData> currencyData;
    int32_t IconId = 0; // a position in the record's Icons (past the end: the record's error line)
    engine::Ref<engine::Image> image;

    void Start() override;
    // Sets the record and the icon id and shows that icon at once.
    void Init(CurrencyData* data, int iconId);
    // Takes the image of its own object and gives it the record's icon IconId.
    void SetByType();
};
