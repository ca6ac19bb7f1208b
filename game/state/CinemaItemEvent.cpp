/*
 * Switches one progress bar point between its event and regular looks, each either finished or
 * still ahead. Init sets the objects' visibility and fills in the images and texts; a tap hands
 * over to the shared TaskProgress bar and plays the point's own animation. Unset references are
 * skipped.
 */
#include "game/state/CinemaItemEvent.h"

#include "game/state/TaskProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.get()) i->sprite = sprite;
}
} // namespace

void CinemaItemEvent::Init(const std::string& icon, const std::string& description, bool finished, int amount,
                           bool isEvent) {
    engine::Text* amountLabel = rewardAmount.get();
    // Both branches set the amount label and all three state objects, so a point can be
    // initialised again in the other look without leftovers.
    if (isEvent) {
        if (amountLabel) amountLabel->gameObject().SetActive(!finished);
        SetShown(targetObjectRegular, false);
        SetShown(finishedObject, finished);
        SetShown(targetObject, !finished);
        if (finished) {
            SetSprite(finishedImage, finishedSprite);
        } else {
            SetSprite(targetImage, icon);
            if (amountLabel) amountLabel->SetText(std::to_string(amount));
        }
    } else {
        if (amountLabel) amountLabel->gameObject().SetActive(false);
        SetShown(finishedObject, finished);
        SetShown(targetObject, false);
        SetShown(targetObjectRegular, !finished);
        // Filled in even when finished, although targetObjectRegular is then hidden.
        SetSprite(targetImageRegular, icon);
        if (engine::Text* text = taskDescText.get()) text->SetText(description);
    }
    // Only records what was shown; nothing here reads it back.
    isFinished = finished;
}

void CinemaItemEvent::_ShowTaskDescription() {
    if (engine::Transform* parent = transform().parent()) parent->SetSiblingIndex(1);
    if (TaskProgress* bar = TaskProgress::instance.get()) bar->_ShowTaskDescription();
    if (engine::Animator* animator = targetDescAnim.get()) animator->Play("Pop");
}
