// The collectibles event's windows: the preview, the tutorial with its gift, the pass window,
// the premium offer, the show-me button and the counter and shop blocks built at start.
#include "game/events/GC_Pass_Manager.h"

void GC_Pass_Manager::InitButtons() {}
void GC_Pass_Manager::InitOverlayUI() {}
void GC_Pass_Manager::InitAllWindow() {}
void GC_Pass_Manager::OpenPreview() {}
void GC_Pass_Manager::_ClosePreview() {}
void GC_Pass_Manager::CheckTutorial() {}
void GC_Pass_Manager::OpenTutorial(PopupOpenType /*openType*/) {}
void GC_Pass_Manager::_OpenTutorial() {}
void GC_Pass_Manager::_GetFirstPartsFromTutorial() {}
void GC_Pass_Manager::_CloseTutorial() {}
void GC_Pass_Manager::_ReopenEventPanel() {}
void GC_Pass_Manager::OpenEventPanel(PopupOpenType /*openType*/) {}
void GC_Pass_Manager::_OpenEventPanel() {}
void GC_Pass_Manager::_CloseEventPanel() {}
void GC_Pass_Manager::OnTabSelected(int /*index*/) {}
void GC_Pass_Manager::_OpenPremiumPass() {}
void GC_Pass_Manager::SetPass(bool /*isDiscount*/) {}
void GC_Pass_Manager::DisableAllPasses() {}
void GC_Pass_Manager::_ClosePremiumPass() {}
void GC_Pass_Manager::RemoveBuyButton() {}
void GC_Pass_Manager::DelayRemoveBuyButton() {}
void GC_Pass_Manager::FindBZWithEventTokens() {}
