#pragma once
// A pack's video preview: a press opens its window with "Pop" and plays the pack's clip once the
// video player reports it prepared (before that the window shows without video).

#include "platform/core/Component.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class VideoPlayer;
} // namespace engine
class GUIManager;
class SoundManager;

class IAPPreview : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> iapPreviewHolder;
    engine::Ref<engine::Animator> iapPreviewAnim;
    engine::Ref<engine::VideoPlayer> myVideoPlayer;
    std::string myVideoClip;
    engine::Ref<GUIManager> guiManager;     // the level's hub when unset
    engine::Ref<SoundManager> soundManager; // the level's sound manager when unset

    // Click feedback, the window shown with "Pop", the clip set and played when prepared.
    void _ShowPreview();
};
