/*
 * Turns pointer positions and navigation commands into handler calls on game objects. Each pointer
 * call fetches the stored record for its id, refreshes position and raycast hit, then updates
 * hover; the press, drag, release and scroll steps work from that record. The record carries a
 * gesture from down to up, so several fingers can be in progress independently. The selection is
 * separate state shared by all pointers, and it is where move, submit and cancel go. The
 * path-based calls resolve a name to an object and send an ordinary down and up at its centre.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Unscaled time keeps the multi-click window the same length while game time is slowed or stopped.
double RealNow() {
    return Engine::Instance().time().unscaledTime;
}

// The walk starts at the object itself, so a hit on a button's label, or on the button, counts as
// being on the button. A null object gives false.
bool InChainOf(const GameObject* object, const GameObject& target) {
    for (const Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
        if (&at->gameObject() == &target) {
            return true;
        }
    }
    return false;
}

// Goes down one name at a time: "List/Row" finds List among the children of from, then Row among
// the children of List. An empty path returns from itself. The first active child with the name is
// taken at each level, and its later namesakes are not tried if the rest of the path fails.
GameObject* FindActiveChild(GameObject& from, std::string_view path) {
    GameObject* at = &from;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // npos + 1 wraps to 0, so without this test the last name would stay in the path and be
        // looked up again one level further down.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* next = nullptr;
        const Transform& transform = at->transform();
        for (int i = 0; i < transform.childCount() && !next; ++i) {
            GameObject& child = transform.GetChild(i).gameObject();
            if (child.activeSelf() && child.name() == part) {
                next = &child;
            }
        }
        at = next;
    }
    return at;
}

}  // namespace

// Read from the event system at the moment of the call: inside OnDeselect it is still the old
// object, inside OnSelect already the new one.
GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

// Pointer records are left behind because each is built with a pointer to the event system that
// owns it.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other),
      firstSelected_(other.firstSelected_),
      sendNavigationEvents_(other.sendNavigationEvents_),
      pixelDragThreshold_(other.pixelDragThreshold_) {}

// Disabled entries are passed over, so the answer can change without the list changing. The cast
// relies on only event systems being registered under this kind.
EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    if (!ui) {
        return nullptr;
    }
    for (Component* component : ui->Registered(UISystem::Kind::EventSystem)) {
        if (component->isActiveAndEnabled()) {
            return static_cast<EventSystem*>(component);
        }
    }
    return nullptr;
}

// The entry is taken out before it goes in at the front, so the system is not listed twice.
void EventSystem::MakeCurrent() {
    UISystem& ui = UISystem::Get();
    ui.Unregister(UISystem::Kind::EventSystem, *this);
    ui.Register(UISystem::Kind::EventSystem, *this, true);
}

void EventSystem::OnEnable() {
    UISystem::Get().Register(UISystem::Kind::EventSystem, *this);
}

// The selection is kept, unlike the pointers, so it is still there when the system is enabled
// again.
void EventSystem::OnDisable() {
    if (UISystem* ui = UISystem::Find()) {
        ui->Unregister(UISystem::Kind::EventSystem, *this);
    }
    // Fingers and buttons held on a disabled event system are let go of without events.
    pointers_.clear();
}

void EventSystem::Start() {
    // A selection made before Start wins over the configured first one.
    if (!selected_ && firstSelected_) {
        SetSelectedGameObject(firstSelected_.get());
    }
}

void EventSystem::Update() {
    // With several event systems enabled, only the current one sends the per-frame event, so an
    // object does not get it from each.
    if (current() != this || !sendNavigationEvents_) {
        return;
    }
    if (GameObject* selected = selected_.get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            *selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting_) {
        Log::Error("EventSystem: cannot select '" +
                   (object ? object->name() : std::string("none")) +
                   "' while a selection change is running.");
        return;
    }
    // Selecting the selected object again sends no events, and neither does clearing an empty
    // selection.
    if (object == selected_.get()) {
        return;
    }
    // Stays set across both handler calls, so a handler that tries to select something else is
    // refused instead of starting a nested change.
    selecting_ = true;
    BaseEventData data(this);
    if (GameObject* old = selected_.get()) {
        ExecuteEvents::Execute<IDeselectHandler>(*old,
                                                 [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Assigned between the two events: deselect handlers still find the old object selected,
    // select handlers find the new one.
    selected_ = object;
    if (object) {
        ExecuteEvents::Execute<ISelectHandler>(*object,
                                               [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    return RaycastUI(screenPoint);
}

// Answers from the last event of this pointer, without a new raycast. An id that has sent nothing
// yet gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = pointerData(pointerId);
    return pointer && pointer->pointerEnter;
}

// The record belongs to the map and is destroyed when OnDisable clears it, so the pointer must not
// be kept beyond that.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

// Creates the record on first use. A std::map does not move its elements, so the reference stays
// good when a handler brings in another pointer id.
PointerEventData& EventSystem::Pointer(int pointerId) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        found = pointers_.emplace(pointerId, PointerEventData(this)).first;
        found->second.pointerId = pointerId;
        // At time 0 this makes the gap 1 second, well over the multi-click window, so a first
        // press cannot pass for a repeat.
        found->second.clickTime = -1.0;
    }
    return found->second;
}

void EventSystem::Track(PointerEventData& pointer, const Vector2& position) {
    pointer.Reset();
    // Must come before position is overwritten: going from (100, 50) to (110, 50) gives a delta of
    // (10, 0).
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.scrollDelta = {0.0f, 0.0f};
    const std::vector<RaycastResult> hits = RaycastAll(position);
    // Only the first hit counts. With no hit an empty result is stored, so the previous target
    // does not linger.
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// hovered holds the target and all its ancestors, deepest first. Moving from button A to button B
// in the same panel sends an exit to A and an enter to B, while the panel gets neither. A null
// target makes everything leave.
void EventSystem::EnterAndExit(PointerEventData& pointer, GameObject* target) {
    // A null target is not cut short here: pointerEnter may be empty because its object was
    // destroyed while ancestors in hovered still wait for their exit.
    if (target && pointer.pointerEnter.get() == target) {
        return;
    }
    // Objects no longer under the pointer leave, the deepest first.
    std::vector<Ref<GameObject>> leaving;
    std::vector<Ref<GameObject>> staying;
    for (const Ref<GameObject>& hovered : pointer.hovered) {
        if (hovered && InChainOf(target, *hovered)) {
            staying.push_back(hovered);
        } else {
            // A destroyed object lands here too; its reference is then empty and the loop below
            // skips it.
            leaving.push_back(hovered);
        }
    }
    // Stored before the exit handlers run, so they see the new target and a list without the
    // objects being left.
    pointer.hovered = staying;
    pointer.pointerEnter = target;
    for (const Ref<GameObject>& left : leaving) {
        if (GameObject* object = left.get()) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                *object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        }
    }
    // Objects newly under it enter, the hit one first, then up its ancestors.
    std::vector<Ref<GameObject>> entering;
    for (Transform* at = target ? &target->transform() : nullptr; at; at = at->parent()) {
        GameObject& object = at->gameObject();
        const bool already = std::any_of(staying.begin(), staying.end(),
                                         [&](const Ref<GameObject>& s) { return s == &object; });
        if (!already) {
            entering.emplace_back(object);
        }
    }
    std::vector<Ref<GameObject>> hovered;
    // New objects go ahead of the kept ones to preserve the deepest-first order for the next exit
    // pass: [A, Panel] becomes [B, Panel].
    for (const Ref<GameObject>& entered : entering) {
        hovered.push_back(entered);
    }
    for (const Ref<GameObject>& kept : staying) {
        hovered.push_back(kept);
    }
    pointer.hovered = hovered;
    for (const Ref<GameObject>& entered : entering) {
        if (GameObject* object = entered.get()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                *object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
        }
    }
}

// Compares the nearest selectable object at or above the press with the selection. Pressing a
// label inside the selected button keeps it; pressing elsewhere, or over nothing, clears it. The
// newly pressed object is not selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressedOver, BaseEventData& /*data*/) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressedOver);
    if (selectable != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    PointerEventData& pointer = Pointer(pointerId);
    Track(pointer, position);
    EnterAndExit(pointer, pointer.pointerCurrentRaycast.gameObject.get());
    // Goes by pressed and not pointerPress, because ProcessDrag empties pointerPress when another
    // object takes over the drag.
    if (pointer.pressed) {
        ProcessDrag(pointer);
    }
}

void EventSystem::ProcessDrag(PointerEventData& pointer) {
    GameObject* dragged = pointer.pointerDrag.get();
    if (!dragged) {
        return;
    }
    if (!pointer.dragging) {
        const Vector2 moved = pointer.position - pointer.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths save a square root. With a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and does not. The distance is taken from the
        // press position, so slow movement adds up.
        if (!pointer.useDragThreshold || Vec2::SqrMagnitude(moved) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                *dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
            // Set after OnBeginDrag, which therefore still sees false. The same call then goes on
            // to the first OnDrag.
            pointer.dragging = true;
        }
    }
    // Checked again because a begin handler may have destroyed the dragged object.
    if (!pointer.dragging || !pointer.pointerDrag) {
        return;
    }
    // A drag taken by another object than the pressed one (a list under its buttons) ends
    // the press: no click on release.
    if (pointer.pointerPress != pointer.pointerDrag) {
        if (GameObject* pressed = pointer.pointerPress.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                *pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        }
        pointer.eligibleForClick = false;
        // Emptying this makes the step happen once: later moves find no pressed object and send no
        // second up event.
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    if (GameObject* still = pointer.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(*still, [&](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::PointerDown(const Vector2& position, int pointerId, PointerButton button) {
    PointerEventData& pointer = Pointer(pointerId);
    pointer.button = button;
    Track(pointer, position);
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    EnterAndExit(pointer, over);

    pointer.pressed = true;
    pointer.eligibleForClick = true;
    pointer.delta = {0.0f, 0.0f};
    pointer.dragging = false;
    // Turned back on for each press, so an OnInitializePotentialDrag handler that switches it off
    // affects this press only.
    pointer.useDragThreshold = true;
    pointer.pressPosition = position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    // Comes before OnPointerDown; otherwise an object that selects itself in that handler could be
    // deselected right afterwards.
    DeselectIfSelectionChanged(over, pointer);

    GameObject* pressed = nullptr;
    if (GameObject* still = pointer.pointerCurrentRaycast.gameObject.get()) {
        pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            *still, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
        // An object that takes clicks but not downs still becomes the pressed one, so the release
        // can click it.
        if (!pressed) {
            pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(still);
        }
    }
    const double now = RealNow();
    // Each gap is measured from the previous press: presses at 0, 0.2 and 0.4 seconds count 1, 2,
    // 3, and one at 1.0 starts again at 1. OnPointerDown has already run and saw the earlier
    // count.
    if (pressed && pointer.lastPress == pressed && now - pointer.clickTime < kMultiClickSeconds) {
        ++pointer.clickCount;
    } else {
        pointer.clickCount = 1;
    }
    pointer.clickTime = now;
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = pointer.pointerCurrentRaycast.gameObject;
    // Looked up separately from the press, so a button in a list can be the pressed object while
    // the list is the dragged one.
    GameObject* dragHandler = ExecuteEvents::GetEventHandler<IDragHandler>(
        pointer.pointerCurrentRaycast.gameObject.get());
    pointer.pointerDrag = dragHandler;
    if (dragHandler) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            *dragHandler,
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
    }
}

// Events go out in a fixed order: last drag, up, click, drop, end drag. The fields they read are
// cleared only after the events that need them.
void EventSystem::PointerUp(const Vector2& position, int pointerId) {
    PointerEventData& pointer = Pointer(pointerId);
    Track(pointer, position);
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    EnterAndExit(pointer, over);
    // An up without a down updates hover and stops.
    if (!pointer.pressed) {
        return;
    }
    // The last stretch of a swipe still drags.
    if (pointer.IsPointerMoving()) {
        ProcessDrag(pointer);
    }

    if (GameObject* pressed = pointer.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            *pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    }
    // Read again, as the drag and up handlers may have destroyed what was hit.
    over = pointer.pointerCurrentRaycast.gameObject.get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = pointer.pointerPress.get();
    // The release must resolve to the pressed object. Pressing A and releasing over B sends A its
    // up event but no click.
    if (pressed && pressed == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            *pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    // Sent before the end of the drag, while pointerDrag still tells the drop target what was
    // dragged.
    if (pointer.pointerDrag && pointer.dragging) {
        if (GameObject* target = pointer.pointerCurrentRaycast.gameObject.get()) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(
                *target, [&](IDropHandler& h) { h.OnDrop(pointer); });
        }
    }
    pointer.eligibleForClick = false;
    // Saved for the click count of the next press. If another object took over the drag this is
    // empty, and the count restarts.
    pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    if (pointer.dragging) {
        if (GameObject* dragged = pointer.pointerDrag.get()) {
            ExecuteEvents::Execute<IEndDragHandler>(
                *dragged, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
        }
    }
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    pointer.pressed = false;
    // A lifted finger is no longer over anything; a mouse stays where it is.
    if (pointerId != kMousePointer) {
        EnterAndExit(pointer, nullptr);
    }
}

void EventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void EventSystem::Drag(const Vector2& from, const Vector2& to, int steps, int pointerId) {
    PointerDown(from, pointerId);
    // Steps below 1 count as one. Five steps from x = 0 to 100 move to 20, 40, 60, 80 and 100, so
    // the up comes at the point already reached.
    const int count = std::max(1, steps);
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        PointerMove(from + (to - from) * t, pointerId);
    }
    PointerUp(to, pointerId);
}

void EventSystem::Scroll(const Vector2& position, const Vector2& delta, int pointerId) {
    PointerEventData& pointer = Pointer(pointerId);
    Track(pointer, position);
    EnterAndExit(pointer, pointer.pointerCurrentRaycast.gameObject.get());
    // Has to follow Track, which zeroes the scroll delta.
    pointer.scrollDelta = delta;
    if (GameObject* over = pointer.pointerCurrentRaycast.gameObject.get()) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            *over, [&](IScrollHandler& h) { h.OnScroll(pointer); });
    }
}

bool EventSystem::Click(std::string_view path) {
    const std::string name(path);
    GameObject* target = FindByPath(path);
    if (!target) {
        Log::Warning("EventSystem: nothing to press at \"" + name + "\"");
        return false;
    }
    const auto center = RectTransformUtility::ScreenCenterOf(*target);
    if (!center) {
        Log::Warning("EventSystem: \"" + name + "\" is not on a screen canvas");
        return false;
    }
    const std::vector<RaycastResult> hits = RaycastAll(*center);
    // A hit on a descendant, such as the target's label, is accepted because its press travels up
    // to the target.
    if (hits.empty() || !InChainOf(hits.front().gameObject.get(), *target)) {
        const std::string blocker = hits.empty()
                                        ? std::string("nothing hit there")
                                        : "covered by \"" + hits.front().gameObject->name() + "\"";
        Log::Warning("EventSystem: cannot press \"" + name + "\": " + blocker);
        return false;
    }
    Click(*center, kFirstTouch);
    // True means the down and up were sent, not that a handler took them.
    return true;
}

bool EventSystem::Press(std::string_view path) {
    EventSystem* system = current();
    if (!system) {
        Log::Warning("EventSystem: no event system to press \"" + std::string(path) + "\"");
        return false;
    }
    return system->Click(path);
}

GameObject* EventSystem::FindByPath(std::string_view path) {
    if (path.empty() || !Engine::Exists()) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    // Roots first, so that "Root/child" means the root's child even if a deeper object has
    // the same name; then anywhere.
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        if (root.activeSelf() && root.name() == first) {
            // A root with the right name but without the rest of the path leaves found null, so
            // another root of that name still gets a try.
            found = FindActiveChild(root, rest);
        }
        return found == nullptr;
    });
    if (found) {
        return found;
    }
    // Handles paths that start below a root: for "Race/Label" with Race nested in Home, this pass
    // finds Race and goes down to Label.
    Engine::Instance().ForEachRoot([&](GameObject& root) {
        root.Walk(false, [&](GameObject& object) {
            if (object.name() == first) {
                found = FindActiveChild(object, rest);
            }
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

// Asks the selected object alone, not its ancestors. True means it had a handler, whatever that
// handler did.
bool EventSystem::Move(MoveDirection direction) {
    GameObject* selected = selected_.get();
    if (!sendNavigationEvents_ || !selected) {
        return false;
    }
    AxisEventData data(this);
    data.moveDir = direction;
    switch (direction) {
        case MoveDirection::Left:
            data.moveVector = {-1.0f, 0.0f};
            break;
        case MoveDirection::Right:
            data.moveVector = {1.0f, 0.0f};
            break;
        case MoveDirection::Up:
            data.moveVector = {0.0f, 1.0f};
            break;
        case MoveDirection::Down:
            data.moveVector = {0.0f, -1.0f};
            break;
        // None is still sent, with moveVector at its default.
        case MoveDirection::None:
            break;
    }
    return ExecuteEvents::Execute<IMoveHandler>(*selected,
                                                [&](IMoveHandler& h) { h.OnMove(data); });
}

bool EventSystem::Submit() {
    GameObject* selected = selected_.get();
    if (!sendNavigationEvents_ || !selected) {
        return false;
    }
    BaseEventData data(this);
    return ExecuteEvents::Execute<ISubmitHandler>(*selected,
                                                  [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

bool EventSystem::Cancel() {
    GameObject* selected = selected_.get();
    if (!sendNavigationEvents_ || !selected) {
        return false;
    }
    BaseEventData data(this);
    return ExecuteEvents::Execute<ICancelHandler>(*selected,
                                                  [&](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace engine
