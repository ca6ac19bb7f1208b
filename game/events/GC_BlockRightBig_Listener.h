#pragma once
// The shop's big event block: its picture follows the event its store button sells.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class ButtonVASK;
class GC_Data;

namespace engine {
class Image;
}

class GC_BlockRightBig_Listener : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<ButtonVASK> _buttonVask;
    engine::Ref<engine::Image> _mainImage;

    void OnEnable() override;
    void OnDisable() override;

    // The main image shows icon 2 of the event's ITEM currency.
    void OnDataReady(GC_Data* data);

private:
    engine::Ref<ButtonVASK> subscribed_;
    engine::ListenerId listener_ = 0;
};
