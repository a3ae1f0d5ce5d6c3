/*
 * Feeds a queue of records to a pool of toasts that is built once in Start. Show only queues a
 * record, and the ShowQueued coroutine hands it out later, so callers never touch a toast directly
 * except through the prioritised cut. An inactive toast object counts as free, and its active
 * state is the only record of who is busy.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void NotificationDisplay::Show(const NotificationProperties& props) {
    if (props.message.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    // With a larger pool a prioritised record simply joins the back of the queue.
    if (props.prioritize && _instances.size() == 1) {
        _messageQueue.clear();
        if (Notification* toast = _instances.front().get()) {
            toast->Clear();
        }
    }
    // Queued after the clear above, so a prioritised record is then the only one waiting.
    _messageQueue.push_back(props);
}

void NotificationDisplay::Start() {
    if (const engine::GameObject* toastTemplate = prefab.get(); toastTemplate && parent) {
        for (int i = 0; i < max; ++i) {
            engine::GameObject& made = engine::Instantiate(*toastTemplate, parent.get());
            // Awake once, so that the toast keeps its own text colour before its first record.
            made.SetActive(true);
            made.SetActive(false);
            if (Notification* toast = made.GetComponent<Notification>()) {
                _instances.emplace_back(*toast);
            }
        }
    }
    StartCoroutine(ShowQueued());
}

engine::Routine NotificationDisplay::ShowQueued() {
    while (true) {
        // Waiting comes first, so the continue below also gives up the frame instead of spinning.
        co_await engine::EndOfFrame{};
        if (_messageQueue.empty()) {
            continue;
        }
        for (const engine::Ref<Notification>& instance : _instances) {
            Notification* toast = instance.get();
            if (toast != nullptr && !toast->gameObject().activeSelf()) {
                // Copied, because a reference to the front would dangle after pop_front.
                const NotificationProperties next = _messageQueue.front();
                _messageQueue.pop_front();
                toast->Show(next);
                break;
            }
        }
    }
}

void NotificationDisplay::RemapReferences(const engine::ObjectRemap& remap) {
    prefab = remap.Remap(prefab);
    parent = remap.Remap(parent);
    for (engine::Ref<Notification>& instance : _instances) {
        instance = remap.Remap(instance);
    }
}

}  // namespace VOXA
