/*
 * Forwards each UI event an object receives to the listeners registered for that event's type.
 * Every handler method only names its type and passes the event on to Raise, which walks the
 * public list of entries and invokes the matching ones.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Raise(EventTriggerType type, BaseEventData& eventData) {
    // By index, on a copy of each entry's listeners: a listener may add entries while it runs.
    // Entries added meanwhile take the next event, not this one.
    const std::size_t count = triggers.size();
    // Both limits matter: count keeps out entries added during the event, and the live size ends
    // the loop early if a listener removes some. With three entries, a first listener that clears
    // the list stops it at index 1.
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) {
            const UIEvent<BaseEventData&> callback = triggers[i].callback;
            callback.Invoke(eventData);
        }
    }
}

// Listeners get the original event object through its base type, so what they change in it is seen
// by later listeners and by the sender.
void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::EndDrag, eventData);
}
void EventTrigger::OnDrop(PointerEventData& eventData) {
    Raise(EventTriggerType::Drop, eventData);
}
void EventTrigger::OnScroll(PointerEventData& eventData) {
    Raise(EventTriggerType::Scroll, eventData);
}
// Arrives on every update while the object stays selected, unlike Select, which comes once per
// change.
void EventTrigger::OnUpdateSelected(BaseEventData& eventData) {
    Raise(EventTriggerType::UpdateSelected, eventData);
}
void EventTrigger::OnSelect(BaseEventData& eventData) {
    Raise(EventTriggerType::Select, eventData);
}
void EventTrigger::OnDeselect(BaseEventData& eventData) {
    Raise(EventTriggerType::Deselect, eventData);
}
void EventTrigger::OnMove(AxisEventData& eventData) {
    Raise(EventTriggerType::Move, eventData);
}
void EventTrigger::OnSubmit(BaseEventData& eventData) {
    Raise(EventTriggerType::Submit, eventData);
}
void EventTrigger::OnCancel(BaseEventData& eventData) {
    Raise(EventTriggerType::Cancel, eventData);
}

}  // namespace engine
