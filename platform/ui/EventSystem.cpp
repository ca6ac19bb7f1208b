/*
 * Turns pointer positions into handler calls on scene objects. Presses, moves, releases and
 * scrolls all go through MoveTo, which hit-tests, updates hover and, while pressed, starts or
 * continues a drag; PointerDown and PointerUp add press, selection, click and drag end around it.
 * What a press found is kept per pointer id in pointers_, so a release acts on what the matching
 * press stored. BeginFrame repeats only the hit test and hover for pointers already known.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

template <class H> bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object from `start` upwards with an active handler of kind H.
template <class H> GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Sends to every active handler of kind H on `go`. Handlers may switch objects off or destroy
// them, so each one is looked up again before its call.
template <class H, class Fn> void Execute(GameObject* go, Fn&& fn) {
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) fn(*ComponentCast<H>(c));
    }
}

// Only the nearest object with an active handler gets the call, and it is returned so the caller
// can remember who took it.
template <class H, class Fn> GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = FindHandler<H>(start);
    Execute<H>(target, fn);
    return target;
}

} // namespace

EventSystem& EventSystem::Of() {
    return Engine::Current().System<EventSystem>();
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
    EventSystem* es = current();
    if (!es) return false;
    for (const auto& [id, p] : es->pointers_) {
        if (p.overUi) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    EventSystem* es = current();
    if (!es) return false;
    // A lookup with find, since indexing would create an entry for an id that was never seen.
    auto it = es->pointers_.find(pointerId);
    return it != es->pointers_.end() && it->second.overUi;
}

namespace {

RaycastResult ResultFor(const UiGraphicEntry& entry, const Vector2& screenPoint) {
    RaycastResult r;
    r.gameObject = Ref<GameObject>(entry.graphic->gameObject());
    r.graphic = Ref<Graphic>(entry.graphic);
    r.sortingOrder = entry.sortingOrder;
    r.screenPosition = screenPoint;
    return r;
}

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    std::vector<RaycastResult> out;
    CanvasUpdateSystem* canvases = CanvasUpdateSystem::Find();
    if (!canvases) return out;
    canvases->UpdateCanvases();
    const std::vector<UiGraphicEntry>& entries = canvases->GraphicsInDrawOrder();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (RaycastHits(*it, screenPoint)) out.push_back(ResultFor(*it, screenPoint));
    }
    return out;
}

RaycastResult EventSystem::RaycastTop(const Vector2& screenPoint, bool layOut) {
    CanvasUpdateSystem* canvases = CanvasUpdateSystem::Find();
    if (!canvases) return RaycastResult{};
    if (layOut) canvases->UpdateCanvases();
    UiGraphicEntry hit;
    return canvases->TopHit(screenPoint, hit) ? ResultFor(hit, screenPoint) : RaycastResult{};
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* over) {
    PointerEventData& d = pointer.data;
    GameObject* old = d.pointerEnter.get();
    if (old == over) return;
    // Objects above both keep the pointer; only the branches that differ hear about it.
    GameObject* common = nullptr;
    // Climbs from the old object to the first ancestor that also holds the new one: going from
    // Panel/A to Panel/B stops at Panel, so A gets an exit, B an enter and Panel nothing.
    for (Transform* t = old ? &old->transform() : nullptr; t && over; t = t->parent()) {
        if (over->transform().IsChildOf(*t)) {
            common = &t->gameObject();
            break;
        }
    }
    std::vector<Ref<GameObject>> leaving, entering;
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
        leaving.emplace_back(t->gameObject());
    for (Transform* t = over ? &over->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
        entering.emplace_back(t->gameObject());
    // Stored before the calls, so handlers already see the new object; both lists are complete by
    // then and hold references, as handlers may destroy objects.
    d.pointerEnter = Ref<GameObject>(over);
    for (const Ref<GameObject>& go : leaving)
        Execute<IPointerExitHandler>(go.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (const Ref<GameObject>& go : entering)
        Execute<IPointerEnterHandler>(go.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::MoveTo(Pointer& pointer, const Vector2& position) {
    PointerEventData& d = pointer.data;
    // A pointer seen for the first time has no previous position, so its delta is zero instead of
    // a jump from the default.
    d.delta = pointer.known ? position - d.position : Vector2::zero;
    d.position = position;
    pointer.known = true;
    d.pointerCurrentRaycast = RaycastTop(position, true);
    pointer.overUi = d.pointerCurrentRaycast.isValid();
    Input::SetPointerOverUI(IsPointerOverGameObject());
    UpdateHover(pointer, d.pointerCurrentRaycast.gameObject.get());
    if (!pointer.pressed) return;

    // Squared lengths avoid a root: with a threshold of 10, a move of 6 across and 8 up gives 100
    // against 100 and is not yet beyond. Once beyond, the click is lost even if the pointer comes
    // back.
    bool beyond = (position - d.pressPosition).sqrMagnitude() > dragThreshold * dragThreshold;
    if (beyond) d.eligibleForClick = false;
    GameObject* drag = d.pointerDrag.get();
    bool moving = d.delta.sqrMagnitude() > 0.0f;
    if (drag && !d.dragging && (beyond || (!d.useDragThreshold && moving))) {
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // When the drag belongs to another object, such as a list around a pressed button, the
        // press ends here; clearing pointerPress keeps PointerUp from sending a second up or a
        // click.
        if (d.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.Reset();
        }
    }
    // pointerDrag is read again below because a begin handler may have destroyed the object.
    if (d.dragging && moving) {
        Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::PointerDown(const Vector2& position, PointerButton button, int pointerId) {
    Pointer& p = pointers_[pointerId];
    // A second press without a release first finishes the old one with its own button, so its
    // handlers still get their up and drag end.
    if (p.pressed) PointerUp(position, p.data.button, pointerId);
    MoveTo(p, position);
    PointerEventData& d = p.data;
    d.button = button;
    d.pressPosition = position;
    d.delta = Vector2::zero;
    d.eligibleForClick = true;
    d.dragging = false;
    // Reset before OnInitializePotentialDrag below, where a handler can turn it off to start
    // dragging at the first movement.
    d.useDragThreshold = true;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    p.pressed = true;

    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler, the nearest click handler counts as pressed, so it can still match
    // the click target on release.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    float now = Time::realtimeSinceStartup;
    // lastPress is set on release, so the same object must have been pressed and released before;
    // a second press inside multiClickTime gives 2, a third 3, each timed from the press before
    // it.
    if (press && press == p.lastPress.get() && now - d.clickTime < multiClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(press);
    // A press on an object without a Selectable, or on nothing, clears the selection.
    selected_ = Ref<GameObject>(press && press->GetComponent<Selectable>() ? press : nullptr);

    GameObject* drag = FindHandler<IDragHandler>(hit);
    d.pointerDrag = Ref<GameObject>(drag);
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    MoveTo(pointers_[pointerId], position);
}

void EventSystem::PointerUp(const Vector2& position, PointerButton button, int pointerId) {
    Pointer& p = pointers_[pointerId];
    // Runs while the pointer still counts as pressed, so the last stretch can start or continue a
    // drag and cancel the click before the release is handled.
    MoveTo(p, position);
    if (!p.pressed) return;
    PointerEventData& d = p.data;
    d.button = button;
    p.pressed = false;
    GameObject* press = d.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());
    if (press && press == clickTarget && d.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Null when a drag on another object took over the press, so the next press starts again at a
    // count of 1.
    p.lastPress = Ref<GameObject>(press);
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::Scroll(const Vector2& position, const Vector2& delta) {
    Pointer& p = pointers_[0];
    MoveTo(p, position);
    PointerEventData& d = p.data;
    d.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                     [&](IScrollHandler& h) { h.OnScroll(d); });
    d.scrollDelta = Vector2::zero;
}

void EventSystem::Click(const Vector2& position, PointerButton button) {
    PointerDown(position, button, 0);
    PointerUp(position, button, 0);
}

void EventSystem::Drag(const Vector2& from, const Vector2& to, int steps) {
    if (steps < 1) steps = 1;
    PointerDown(from, PointerButton::Left, 0);
    // From x 0 to 100 in 4 steps the moves land at 25, 50, 75 and 100, so the last one is already
    // at `to`.
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps), 0);
    PointerUp(to, PointerButton::Left, 0);
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_ = Ref<GameObject>(object);
}

void EventSystem::BeginFrame() {
    // Screens move and change under a still pointer: hit-test again, against the last pass.
    for (auto& [id, p] : pointers_) {
        if (!p.known) continue;
        // Position and delta stay as they are, and no drag events are sent from here.
        p.data.pointerCurrentRaycast = RaycastTop(p.data.position, false);
        p.overUi = p.data.pointerCurrentRaycast.isValid();
        UpdateHover(p, p.data.pointerCurrentRaycast.gameObject.get());
    }
    Input::SetPointerOverUI(IsPointerOverGameObject());
}

void EventSystem::OnLevelUnloaded() {
    // Drops presses, drags and hovers without sending up, end-drag or exit calls.
    pointers_.clear();
    Input::SetPointerOverUI(false);
    selected_.Reset();
}

} // namespace engine
