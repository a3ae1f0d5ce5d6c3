#pragma once
// Routes input to the UI: keeps the selected object, turns pointer input (from the input layer,
// or injected by tests) into enter/exit, down/up/click and drag events on the objects a UI
// raycast finds, and navigation input (move, submit, cancel) into events on the selection.
// One event system is current: the first enabled one (MakeCurrent moves another to the front).
// Pointer ids: -1 is the mouse (its hover stays after a release), 0 and up are fingers.
// Tests press a widget as a player would with EventSystem::Press("Home/Race").
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

class EventSystem : public Behaviour {
public:
    static constexpr int kMousePointer = -1;
    static constexpr int kFirstTouch = 0;
    // Presses within this many real seconds on the same object count up clickCount.
    static constexpr double kMultiClickSeconds = 0.3;

    EventSystem() = default;
    // A copy starts with no selection and no pointers.
    EventSystem(const EventSystem& other);

    static EventSystem* current();
    void MakeCurrent();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }
    // Deselects the old selection and selects the new one (none clears). A call made while a
    // select or deselect handler runs is refused with an error.
    void SetSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool send) { sendNavigationEvents_ = send; }
    // Screen pixels a pointer must move while down before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    bool IsPointerOverGameObject(int pointerId = kMousePointer) const;
    const PointerEventData* pointerData(int pointerId) const;

    // Pointer input.
    void PointerMove(const Vector2& position, int pointerId = kMousePointer);
    void PointerDown(const Vector2& position, int pointerId = kFirstTouch,
                     PointerButton button = PointerButton::Left);
    void PointerUp(const Vector2& position, int pointerId = kFirstTouch);
    void Click(const Vector2& position, int pointerId = kFirstTouch);
    // A down, moves in steps and an up: a swipe from one point to another.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5, int pointerId = kFirstTouch);
    void Scroll(const Vector2& position, const Vector2& delta, int pointerId = kMousePointer);
    // Clicks the centre of the object at this path when nothing covers it there; false (with a
    // warning naming what is in the way) when it is missing, off screen or covered.
    bool Click(std::string_view path);

    // Navigation input on the selection; false when nothing took it.
    bool Move(MoveDirection direction);
    bool Submit();
    bool Cancel();

    // Click(path) on the current event system.
    static bool Press(std::string_view path);
    // The active object at a path: a root path "Root/child", else the first active object
    // named as the path's first part, wherever it is, followed by the rest.
    static GameObject* FindByPath(std::string_view path);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    PointerEventData& Pointer(int pointerId);
    void Track(PointerEventData& pointer, const Vector2& position);
    void EnterAndExit(PointerEventData& pointer, GameObject* target);
    void ProcessDrag(PointerEventData& pointer);
    void DeselectIfSelectionChanged(GameObject* pressedOver, BaseEventData& data);

    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool sendNavigationEvents_ = true;
    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
