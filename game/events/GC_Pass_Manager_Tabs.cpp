// The pass window's tab list: one tab per level, the cover over the unreached progress line, the
// scroll to the last bought level and the premium unlock.
#include "game/events/GC_Pass_Manager.h"

void GC_Pass_Manager::InitTabs() {}
void GC_Pass_Manager::UpdateTabsUi() {}
void GC_Pass_Manager::UpdateSliderCoverPosition() {}
void GC_Pass_Manager::_ScrollToCurrentLevel() {}
void GC_Pass_Manager::UnlockPaidTabs() {}
void GC_Pass_Manager::DelayUnlockPaidTabs() {}
