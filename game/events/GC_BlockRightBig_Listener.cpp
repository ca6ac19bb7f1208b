/*
 * Ties the block's picture to its store button: enabling subscribes to the button's data notice,
 * and disabling takes that subscription back.
 */
#include "game/events/GC_BlockRightBig_Listener.h"

#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "game/ui/ButtonVASK.h"
#include "platform/ui/Image.h"

void GC_BlockRightBig_Listener::OnEnable() {
    ButtonVASK* button = _buttonVask.get();
    if (!button) return;
    engine::Ref<GC_BlockRightBig_Listener> self(this);
    listener_ = button->OnDataReady.AddListener([self](GC_Data* data) {
        if (GC_BlockRightBig_Listener* block = self.get()) block->OnDataReady(data);
    });
    // Remembers the button actually subscribed to, so OnDisable removes the listener from the
    // right one even if _buttonVask has been changed meanwhile.
    subscribed_ = _buttonVask;
}

void GC_BlockRightBig_Listener::OnDisable() {
    if (ButtonVASK* button = subscribed_.get()) button->OnDataReady.RemoveListener(listener_);
    subscribed_ = {};
    listener_ = 0;
}

void GC_BlockRightBig_Listener::OnDataReady(GC_Data* data) {
    const CurrencyData* item = data ? data->ItemCurrency() : nullptr;
    if (engine::Image* image = _mainImage.get(); image && item) image->sprite = item->GetIcon(2);
}
