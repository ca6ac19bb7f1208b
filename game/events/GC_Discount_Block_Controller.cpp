/*
 * Switches an offer block between its price layouts by showing one store button and hiding the
 * others. The Apply methods choose an index and leave the switching to ShowOnly, which falls back
 * to the full-price button when the block has no such index. Empty button slots are skipped
 * throughout.
 */
#include "game/events/GC_Discount_Block_Controller.h"

#include "game/ui/ButtonVASK.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <string>

namespace {

const char* NameOf(DiscountBlockPosition position) {
    switch (position) {
    case DiscountBlockPosition::First:
        return "First";
    case DiscountBlockPosition::Second:
        return "Second";
    case DiscountBlockPosition::Third:
        return "Third";
    case DiscountBlockPosition::Fourth:
        return "Fourth";
    }
    // Reached only for a number outside the enum, such as one read from level data.
    return "First";
}

} // namespace

void GC_Discount_Block_Controller::Init() {
    for (const engine::Ref<ButtonVASK>& ref : _buttons)
        if (ButtonVASK* button = ref.get()) button->Init();
}

void GC_Discount_Block_Controller::ShowOnly(size_t index) {
    if (index >= _buttons.size()) {
        engine::Debug::LogWarning("[GC_Discount_Block_Controller] " + gameObject().name() +
                                  " has no button " + std::to_string(index) +
                                  "; the full-price button is shown");
        // Falling back keeps an offer on screen: a block with two buttons asked for index 2 shows
        // button 0. With an empty list the loop below simply does nothing.
        index = 0;
    }
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (ButtonVASK* button = _buttons[i].get()) button->gameObject().SetActive(i == index);
}

void GC_Discount_Block_Controller::ApplyWithoutDiscountUI() {
    ShowOnly(0);
}

void GC_Discount_Block_Controller::ApplyDiscountUI() {
    // A block with a single button is a valid setup, so it is handled before ShowOnly(1) could log
    // its missing-button warning.
    if (_buttons.size() == 1) {
        const std::string& name = gameObject().name();
        if (name.find("Clone") != std::string::npos)
            engine::Debug::Log(
                "<color=red>[GC_Discount_Block_Controller] Object name contains Clone: " + name + "</color>");
        ApplyWithoutDiscountUI();
        return;
    }
    ShowOnly(1);
    engine::Debug::Log(std::string("<color=red>[GC_Discount_Block_Controller] ApplyDiscountUI: _block = ") +
                       NameOf(_block) + std::string("</color>"));
}

void GC_Discount_Block_Controller::ApplyDiscountVidUI() {
    ShowOnly(2);
}

void GC_Discount_Block_Controller::ApplyLook(bool discounted) {
    if (discounted)
        ApplyDiscountUI();
    else
        ApplyWithoutDiscountUI();
}
