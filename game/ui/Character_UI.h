#pragma once
// The bubble above the player: a ring with the carried count ("2/5" and a fill) for 1.3 s after
// every change of the stack, a "$n" popup for 1.3 s (and its 1 s hide) after every cash credit
// that was not the collector's, and a marker when the player's hands are empty. It follows the
// player on the screen every physics step.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class CameraControl;
class Interactions;

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class Character_UI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> target;      // the player
    engine::Vector3 offset;                     // added to the player's position
    engine::Ref<engine::Transform> myTransform; // its own when unset
    engine::Ref<engine::GameObject> cashUI;
    engine::Ref<engine::Animator> cashUIAnim;
    engine::Ref<engine::GameObject> circleUI;
    engine::Ref<engine::Animator> circleUIAnim;
    engine::Ref<engine::GameObject> _noItemImage;
    engine::Ref<engine::Animator> _noItemImgAnim;
    engine::Ref<engine::Text> cashAmount;
    engine::Ref<engine::Text> carryAmount;
    engine::Ref<engine::Image> carryProgress;
    engine::Ref<Interactions> interactions; // the player's carrier
    float ShowCarryDuration = 1.3f;

    // ---- state ----
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<engine::Camera> cam;
    bool isCarryUIShowing = false;
    float showCarryTimer = 0.0f;
    engine::SequenceId showCashUI; // the latest cash sequence (running or ended)

    static constexpr float kCashShowSeconds = 1.3f;
    static constexpr float kHideSeconds = 1.0f;

    // (Re)starts the cash popup: shown (the ring hidden), after 1.3 s its hide animation, after
    // one more second hidden. A sequence started before is stopped and the popup's animator reset.
    void DisplayCashUI();
    // Shows (with "PopCircle") or hides the empty-hands marker.
    void NoItemImageStatus(bool status);
    void DisplayCircleUI();
    void HideCashUI();
    void HideCircleUI();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnCurrencyAdded(int amount, CurrencyType type, bool isCollectorAdded);
    void OnCarryStackChange(int count);
    // Hides `toHide` at once; shows `toShow` with "CirclePop" unless it is showing already.
    void ShowElement(engine::GameObject* toShow, engine::Animator* showAnim, engine::GameObject* toHide,
                     engine::SequenceId& toHidePending);
    // "HideCircle", then deactivated a second later (cancelled when it is shown again meanwhile).
    void HideElement(engine::GameObject* element, engine::Animator* anim, engine::SequenceId& pending);
    engine::Sequence CashSequence();
    engine::Sequence DeactivateLater(engine::Ref<engine::GameObject> element, bool cash, float seconds);
    // Stops a pending hide; whether there was one.
    bool CancelPending(engine::SequenceId& pending);

    engine::ListenerId currencyListener_ = 0;
    engine::ListenerId carryListener_ = 0;
    engine::Ref<Interactions> listenedCarrier_;
    engine::SequenceId cashHidePending_;
    engine::SequenceId circleHidePending_;
    bool cashSequenceStarted_ = false;
};
