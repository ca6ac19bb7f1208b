#pragma once
// The festival's purchase block of the shop, made at run time by the currency registry (a small
// and a large form). Film-ticket price buttons scroll the shop to its parent rectangle. Its
// purchase blocks grow with the festival's store.

#include "platform/core/Component.h"

class FilmFestivalData;

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class BlockFilmFestivalIAPUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _mainImage; // optional

    // The main image (when set) shows icon 2 of the festival currency.
    void Init(FilmFestivalData* data);

    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    // The parent of the block's rectangle when that is a rectangle, else none.
    engine::RectTransform* RectTransformParent() const;
};
