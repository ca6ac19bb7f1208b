#pragma once
// A cinema hall: its seats, shows and cleaning. So far only the cleaned flag that the hall's bin
// clears when it fills up and sets when its trash is taken; the rest of the hall grows here.

#include "platform/core/Component.h"

class CinemaHallController : public engine::Behaviour {
public:
    // Whether the hall counts as cleaned.
    bool Cleaned() const { return cleaned_; }
    void SetCleaned(bool value) { cleaned_ = value; }

private:
    bool cleaned_ = true;
};
