/*
 * Describes the UI widgets to the type registry, so that level data can refer to them, their
 * fields and some of their methods by name. Enums and records come first, then the components,
 * with a base registered ahead of the types that name it; Transform is the exception, as it is not
 * registered here. Some fields point straight at private members, which stores a value without
 * running the widget's setter.
 */
#include "platform/ui/UiTypes.h"

#include "platform/level/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

// Each entry ties a string to a member pointer or a number. Renaming a C++ member leaves data
// working as long as its string stays, while changing a string breaks the data that uses it. A new
// widget field needs an entry here before data can name it.
void RegisterUiTypes() {
    // Enums and records first: the fields below look their names up.
    TypeRegistry::Enum<RenderMode>("RenderMode",
                                   {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    // The class name is part of the string, as in the C++ nesting, so a bare "ScaleMode" would be
    // a different name.
    TypeRegistry::Enum<CanvasScaler::ScaleMode>(
        "CanvasScaler.ScaleMode",
        {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    TypeRegistry::Enum<CanvasScaler::ScreenMatchMode>(
        "CanvasScaler.ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    // The numbers are written out by hand. Inserting a value in the middle of an enum means
    // changing its table too, or the names after it stand for the wrong values.
    TypeRegistry::Enum<Image::Type>("Image.Type",
                                    {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    // UiDrawItem carries Image::Type and Image::FillMethod on to the renderer, so a new value has
    // to be handled there as well as named here.
    TypeRegistry::Enum<Image::FillMethod>(
        "Image.FillMethod",
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // The numbers match the enum in Text.h and run row by row, row times 3 plus column:
    // MiddleRight is 1 * 3 + 2 = 5.
    TypeRegistry::Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                                  {"UpperCenter", 1},
                                                  {"UpperRight", 2},
                                                  {"MiddleLeft", 3},
                                                  {"MiddleCenter", 4},
                                                  {"MiddleRight", 5},
                                                  {"LowerLeft", 6},
                                                  {"LowerCenter", 7},
                                                  {"LowerRight", 8}});
    // The values also add up as bits: BoldAndItalic is 1 + 2 = 3.
    TypeRegistry::Enum<FontStyle>("FontStyle",
                                  {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    TypeRegistry::Enum<Selectable::Transition>(
        "Selectable.Transition", {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    TypeRegistry::Enum<Slider::Direction>(
        "Slider.Direction", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    TypeRegistry::Enum<ScrollRect::MovementType>("ScrollRect.MovementType",
                                                 {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    // Not interchangeable with TextAnchor, though the names overlap: LowerLeft is 2 here and 6
    // there.
    TypeRegistry::Enum<GridLayoutGroup::Corner>(
        "GridLayoutGroup.Corner", {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    TypeRegistry::Enum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    TypeRegistry::Enum<GridLayoutGroup::Constraint>(
        "GridLayoutGroup.Constraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    TypeRegistry::Enum<ContentSizeFitter::FitMode>(
        "ContentSizeFitter.FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    // A record describes a value held inside a component. It has to be known before the components
    // whose fields use it, so new records belong in this part.
    TypeRegistry::Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    TypeRegistry::Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    TypeRegistry::Record<SpriteState>("SpriteState")
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
    // Canvases and what applies to whole subtrees.
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Base<Transform>("Transform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleFactor", &Canvas::scaleFactor);
    // Canvas and CanvasScaler both have a "scaleFactor". They are separate members, and the
    // component named in the data decides which one is set.
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    TypeRegistry::Component<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    // Group alpha is multiplied into the colours in the draw list, where an item whose final alpha
    // is 0 is left out.
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    TypeRegistry::Component<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // There are no fields to set, but the component still needs its name here for data to add it.
    TypeRegistry::Component<RectMask2D>("RectMask2D");
    // What is drawn.
    TypeRegistry::Component<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // "fillAmount" points at fillAmount_, so a value from data is stored as written; the
    // "SetFillAmount" method is the entry that goes through the setter.
    TypeRegistry::Component<Image>("Image")
        .Base<Graphic>("Graphic")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetFillAmount", &Image::SetFillAmount);
    // "color" and "raycastTarget" are not listed again, as they belong to the Graphic base.
    TypeRegistry::Component<RawImage>("RawImage")
        .Base<Graphic>("Graphic")
        .Field("texture", &RawImage::texture);
    // Setting "text" and calling "SetText" have the same result, since SetText does no more than
    // assign the member.
    TypeRegistry::Component<Text>("Text")
        .Base<Graphic>("Graphic")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("fontStyle", &Text::fontStyle)
        .Field("richText", &Text::richText)
        .Field("font", &Text::font)
        .Field("lineSpacing", &Text::lineSpacing)
        .Method("SetText", &Text::SetText);
    // What the player works. Private members with invariants are set raw by level data and
    // brought into range when the widget wakes.
    TypeRegistry::Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("SetInteractable", &Selectable::SetInteractable);
    // Adds the click event alone; "interactable", the colours and the rest are entries of the
    // Selectable base.
    TypeRegistry::Component<Button>("Button")
        .Base<Selectable>("Selectable")
        .Field("onClick", &Button::onClick);
    // A member pointer carries no default arguments, so the `= true` of sendCallback does not come
    // along with this entry.
    TypeRegistry::Component<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    // "isOn" and "group" write isOn_ and group_ directly, which the friend declaration in Toggle
    // allows, so neither Set nor SetGroup runs and no event is raised. Toggle::OnEnable makes up
    // for it: it joins the group, turns the others off silently if this one is on, and shows the
    // checkmark. If data has two toggles of an active group on, the one enabled last stays on. The
    // two methods differ in their events; the keep-one rule binds both.
    TypeRegistry::Component<Toggle>("Toggle")
        .Base<Selectable>("Selectable")
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    // The limits and the value are stored one by one without checks, so their order does not
    // matter before the widget wakes. A setter that clamped at once could cut a value of 50 short
    // if the "maxValue" of 100 had not been stored yet.
    TypeRegistry::Component<Slider>("Slider")
        .Base<Selectable>("Selectable")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    // No Selectable base is named, so entries such as "interactable" and "colors" do not apply
    // here. The normalized positions are registered as methods and not as fields, so they can be
    // called but not given as stored values.
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    // Layout.
    TypeRegistry::Component<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // Registered once for the horizontal, vertical and grid groups below, which reach padding and
    // alignment through their bases.
    TypeRegistry::Component<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // The middle step of the chain: it adds what rows and columns share, so a new field for both
    // belongs here and not in the two types below.
    TypeRegistry::Component<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>("LayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    // Without fields of its own, this type gets "spacing" through one base link and "padding"
    // through two.
    TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    // The base is LayoutGroup itself, so "spacing" is the grid's own member and unrelated to the
    // one that rows and columns use.
    TypeRegistry::Component<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>("LayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // Each direction has its own mode, so the width can stay "Unconstrained" while the height
    // follows "PreferredSize".
    TypeRegistry::Component<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

} // namespace engine
