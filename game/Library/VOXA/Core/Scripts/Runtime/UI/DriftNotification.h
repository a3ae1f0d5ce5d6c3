#pragma once
// The focused racer's drift toasts: a completed drift's points, a failed drift's lost points and
// the drift messages, on one display.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"

namespace VOXA {

class DriftController;

class DriftNotification : public engine::Behaviour {
public:
    engine::Ref<NotificationDisplay> display;
    std::string driftCompleteMessage = "Drift Complete +{0}";
    std::string driftFailedMessage = "Drift Failed -{0}";
    engine::Color driftCompleteMessageColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color driftFailedMessageColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::string completeSound = "drift_complete";
    std::string failSound = "drift_fail";
    std::string messageSound = "drift_message";

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnDriftComplete(DriftController& drift, int points);
    void OnDriftFail(DriftController& drift, int points);
    void OnDriftMessage(DriftController& drift, const std::string& message);
};

}  // namespace VOXA
