#pragma once
// What a station of a cinema is called and looks like from above: a display-name key of the
// localization files, an icon and the footprint. Level data puts one on each station (desk, bar,
// machine, storage, projector, hall, bin, dumpster, exit, spill); the desktop window draws the
// station from it, so its label never comes from an object name.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>

class StationLabel : public engine::Behaviour {
public:
    std::string displayName;                // localization key, e.g. "station_ticket_desk"
    std::string icon;                       // sprite name
    engine::Vector3 size{2.0f, 0.0f, 2.0f}; // footprint in metres (x, ignored, z)
    engine::Vector3 center;                 // footprint centre from the object, local metres
    engine::Color color{0.35f, 0.45f, 0.6f, 1.0f};

    // The translated label: the key's text in the current language, else the key itself (logged
    // once per key). Looked up again only when the key or the language's texts change: the window
    // asks every frame.
    const std::string& Text() const;

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::string text_, textKey_;
    mutable uint64_t textVersion_ = 0; // 0: nothing kept
};
