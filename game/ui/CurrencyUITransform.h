#pragma once
// Where flying icons of one currency land: a counter's screen rectangle.

#include "game/state/CurrencyType.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

struct CurrencyUITransform {
    CurrencyType currencyType = CurrencyType::None;
    engine::Ref<engine::RectTransform> rectTransform;

    bool operator==(const CurrencyUITransform& other) const {
        return currencyType == other.currencyType && rectTransform.handle() == other.rectTransform.handle();
    }
};
