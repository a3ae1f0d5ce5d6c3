#pragma once
// Relays its object's enable and disable as plain callbacks. A screen puts one on its start
// control, so that the control takes the selection back whenever it is shown again while the
// screen is open.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace VOXA {

class OnEnableEventTrigger : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Subscriptions in the order they were added; each call adds one more.
    std::vector<Callback> OnEnableEvent;
    std::vector<Callback> OnDisableEvent;

    // Takes away the last subscription of OnEnableEvent (nothing when empty).
    void RemoveLastOnEnable();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VOXA
