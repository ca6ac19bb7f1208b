#pragma once
// The developer switches of the debug menu, set in the settings asset. The menu reads them at
// every question, so a change to the asset counts at the next read.

#include "platform/level/Asset.h"

namespace Other::VelmoraDebug {

class DebugConsoleSO : public engine::Asset {
public:
    bool _showLogConsole = false;          // spawn the developer's on-screen log console at start
    bool _fastProgress = false;            // developer skip keys and the delete-game button
    bool _showFPS = false;                 // the debug button and the hub's read-outs
    bool _removeRewardedAds = false;       // every rewarded advert counts as watched at once
    bool _removeInterAndBannerAds = false; // interstitials and the banner are blocked
    bool _dontPauseOnLostFocus = false;    // focus changes neither pause nor resume the game

    bool ShowLogConsole() const { return _showLogConsole; }
    void SetShowLogConsole(bool value) { _showLogConsole = value; }
    bool FastProgress() const { return _fastProgress; }
    void SetFastProgress(bool value) { _fastProgress = value; }
    bool ShowFPS() const { return _showFPS; }
    void SetShowFPS(bool value) { _showFPS = value; }
    bool RemoveRewardedAds() const { return _removeRewardedAds; }
    void SetRemoveRewardedAds(bool value) { _removeRewardedAds = value; }
    bool RemoveInterAndBannerAds() const { return _removeInterAndBannerAds; }
    void SetRemoveInterAndBannerAds(bool value) { _removeInterAndBannerAds = value; }
    bool DontPauseOnLostFocus() const { return _dontPauseOnLostFocus; }
    void SetDontPauseOnLostFocus(bool value) { _dontPauseOnLostFocus = value; }
};

} // namespace Other::VelmoraDebug
