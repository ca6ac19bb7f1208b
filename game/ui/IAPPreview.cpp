/*
 * Opens the window before looking up the video player, so a level without a player still shows it.
 * The clip is assigned ahead of the prepared test, so Play is called with the clip already set.
 */
#include "game/ui/IAPPreview.h"

#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/present/VideoPlayer.h"

void IAPPreview::_ShowPreview() {
    GUIManager::ClickFeedback(soundManager ? soundManager.get() : SoundManager::instance.get(),
                              guiManager ? guiManager.get() : GUIManager::instance.get());
    if (engine::GameObject* window = iapPreviewHolder.get()) window->SetActive(true);
    if (engine::Animator* anim = iapPreviewAnim.get()) anim->Play("Pop");
    engine::VideoPlayer* player = myVideoPlayer.get();
    if (!player) return;
    player->clip = myVideoClip;
    if (player->isPrepared()) player->Play();
}
