#pragma once
// Shows queued toasts with a pool of `max` toasts made from `prefab` under `parent` when the
// display starts. At the end of every frame the first free toast takes the oldest record; at
// most one toast starts a frame. A blank message is never queued; a prioritised record with a
// pool of one cuts the current toast short and drops the queue.
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Notification.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationProperties.h"

namespace VOXA {

class NotificationDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::Transform> parent;
    int max = 1;

    void Show(const NotificationProperties& props);
    int QueuedCount() const { return static_cast<int>(_messageQueue.size()); }
    const std::deque<NotificationProperties>& Queued() const { return _messageQueue; }
    const std::vector<engine::Ref<Notification>>& Instances() const { return _instances; }

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine ShowQueued();

    std::deque<NotificationProperties> _messageQueue;
    std::vector<engine::Ref<Notification>> _instances;
};

}  // namespace VOXA
