/*
 * Fills a progress bar, its icons and its texts from a data record, moving the value upward over
 * several frames when the bar's object is active and setting it at once otherwise. Init passes
 * through UpdateSlider, which hands the move to SmoothUpdateSlider, and that starts the
 * LerpSliderValue coroutine. lerpRunning_, lerpTarget_ and lerpComplete_ are shared between a
 * running coroutine and whatever interrupts it. A lerp that finishes, is replaced or is hidden
 * ends in FinishLerp, which passes control back to the caller's callback.
 */
#include "game/events/GC_Pass_Slider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

void GC_Pass_Slider::Init(const GC_Pass_SliderData& data) {
    if (engine::Image* first = _imageFirst.get(); first && !data.firstSprite.empty())
        first->sprite = data.firstSprite;
    if (engine::Image* second = _imageSecond.get(); second && !data.secondSprite.empty())
        second->sprite = data.secondSprite;
    UpdateSlider(data, 0.5f, nullptr);
}

void GC_Pass_Slider::UpdateSlider(const GC_Pass_SliderData& data, float smoothDuration,
                                  std::function<void()> onComplete) {
    engine::Slider* bar = _slider.get();
    // The maximum goes in before the value, since WriteProgress reads it back from the bar.
    if (bar) bar->SetMaxValue(static_cast<float>(data.maxProgress));
    if (engine::Text* second = _secondText.get()) second->SetText(std::to_string(data.secondProgress));
    if (bar && gameObject().activeInHierarchy()) {
        SmoothUpdateSlider(static_cast<float>(data.currentProgress), smoothDuration, std::move(onComplete));
        return;
    }
    if (bar) bar->SetValue(static_cast<float>(data.currentProgress));
    // Built from the record rather than by WriteProgress, which writes nothing without a bar.
    if (engine::Text* progress = _progressText.get())
        progress->SetText(std::to_string(data.currentProgress) + "/" + std::to_string(data.maxProgress));
    if (onComplete) onComplete();
}

void GC_Pass_Slider::SmoothUpdateSlider(float targetValue, float duration, std::function<void()> onComplete) {
    if (lerpRunning_) {
        StopCoroutine(lerp_);
        FinishLerp();
    }
    lerpComplete_ = std::move(onComplete);
    if (!_slider || !gameObject().activeInHierarchy()) {
        if (engine::Slider* bar = _slider.get()) bar->SetValue(targetValue);
        WriteProgress(engine::Mathf::RoundToInt(targetValue));
        FinishLerp();
        return;
    }
    // Set before the start: a move that needs no frame could reach FinishLerp inside
    // StartCoroutine, and setting the flag afterwards would leave it true.
    lerpRunning_ = true;
    lerpTarget_ = targetValue;
    lerp_ = StartCoroutine(LerpSliderValue(targetValue, duration));
}

engine::Sequence GC_Pass_Slider::LerpSliderValue(float targetValue, float duration) {
    engine::Slider* bar = _slider.get();
    const float start = bar ? bar->value() : 0.0f;
    if (bar && start < targetValue) {
        float elapsed = 0.0f;
        while (elapsed < duration) {
            co_await engine::NextFrame();
            // The bar may be gone after a frame's wait, so it is looked up again before use.
            bar = _slider.get();
            if (!bar) break;
            elapsed += engine::Time::deltaTime;
            // From 10 to 20 over 0.5 s, 0.25 s elapsed gives 15; the clamp holds a last frame at
            // 0.55 s to 20 instead of 21.
            const float value = start + (targetValue - start) * engine::Mathf::Clamp01(elapsed / duration);
            bar->SetValue(value);
            WriteProgress(engine::Mathf::RoundToInt(value));
        }
    }
    if (engine::Slider* done = _slider.get()) done->SetValue(targetValue);
    WriteProgress(engine::Mathf::RoundToInt(targetValue));
    FinishLerp();
}

void GC_Pass_Slider::OnDisable() {
    if (!lerpRunning_) return;
    StopCoroutine(lerp_);
    if (engine::Slider* bar = _slider.get()) bar->SetValue(lerpTarget_);
    WriteProgress(engine::Mathf::RoundToInt(lerpTarget_));
    FinishLerp();
}

void GC_Pass_Slider::FinishLerp() {
    lerpRunning_ = false;
    // The flag is cleared and the callback taken out before the call, so a callback that starts
    // another lerp finds nothing running and its own callback is kept.
    std::function<void()> done = std::exchange(lerpComplete_, nullptr);
    if (done) done();
}

void GC_Pass_Slider::WriteProgress(int value) const {
    engine::Text* progress = _progressText.get();
    const engine::Slider* bar = _slider.get();
    if (!progress || !bar) return;
    progress->SetText(std::to_string(value) + "/" +
                      std::to_string(engine::Mathf::RoundToInt(bar->maxValue())));
}

void GC_Pass_Slider::SetMax() {
    if (engine::Slider* bar = _slider.get()) bar->SetValue(bar->maxValue());
    if (engine::Text* progress = _progressText.get()) progress->SetText("max");
}

void GC_Pass_Slider::AnimationOnCreateNewItem(int itemValue) {
    // ShowNewItem is invoked without arguments, so the amount waits here until it runs.
    newItemValue_ = itemValue;
    Invoke(&GC_Pass_Slider::ShowNewItem, 0.3f);
}

void GC_Pass_Slider::ShowNewItem() {
    if (engine::Animator* anim = _newlyCreatedItemAnim.get()) anim->Play("Pop");
    if (engine::Text* text = _newlyCreatedItemText.get()) text->SetText("+" + std::to_string(newItemValue_));
}
