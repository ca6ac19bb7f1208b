#pragma once
// Texts of prices and durations shared by every screen.

#include <string>

class Formatting {
public:
    Formatting() = delete;

    // Up to 999 (negative prices included): the plain number. From 1000: the thousands, rounded
    // to one decimal with halves away from zero, the decimal shown only when it is not 0, then
    // "K" ("1.1K", "12.3K", "1000K"). There is no larger unit.
    static std::string FormatPrice(int price);

    // Seconds (at least two digits) and the translated seconds unit (text 341) while the minutes
    // are 0 or less; otherwise minutes, the minutes unit (text 340), a space and two-digit seconds
    // ("05s", "1m 15s", "60m 00s"). Hours are not split off. A value that is not finite is
    // written as 0 with a warning.
    static std::string FormatTime(float timeToDisplay);
    static std::string FormatTime(int timeToDisplay);
};
