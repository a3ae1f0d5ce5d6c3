/*
 * Turns the race's drift events into toasts on a single NotificationDisplay. Listening lasts from
 * OnEnable to OnDisable, and the event carries everything a toast needs, so the component keeps no
 * state between drifts. Every handler passes the same gate first: a display must be set and the
 * drift must pass IsFocused, otherwise the event is dropped and not queued for later.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftNotification.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"

namespace VOXA {
namespace {

using Helpers::UIHelper;
namespace Format = RaceNotificationFormat;

}  // namespace

// The list of listeners has to stay the same as the one in OnDisable, because an event added in
// only one of them breaks the pairing when the component is switched off and on.
void DriftNotification::OnEnable() {
    VOXAEvents::OnDriftComplete.AddListener(*this, &DriftNotification::OnDriftComplete);
    VOXAEvents::OnDriftFail.AddListener(*this, &DriftNotification::OnDriftFail);
    VOXAEvents::OnDriftMessage.AddListener(*this, &DriftNotification::OnDriftMessage);
}

void DriftNotification::OnDisable() {
    VOXAEvents::OnDriftComplete.RemoveListener(*this, &DriftNotification::OnDriftComplete);
    VOXAEvents::OnDriftFail.RemoveListener(*this, &DriftNotification::OnDriftFail);
    VOXAEvents::OnDriftMessage.RemoveListener(*this, &DriftNotification::OnDriftMessage);
}

void DriftNotification::OnDriftComplete(DriftController& drift, int points) {
    if (NotificationDisplay* shown = display.get(); shown && Format::IsFocused(drift)) {
        // The plus sign belongs to the default template and is not made from the points. The cast
        // to float is exact up to 16,777,216; larger totals may be rounded.
        shown->Show(
            {.message = Format::Fill(driftCompleteMessage,
                                     UIHelper::FormatPointsText(static_cast<float>(points), true)),
             .sound = completeSound,
             .messageColor = driftCompleteMessageColor,
             .prioritize = true});
    }
}

void DriftNotification::OnDriftFail(DriftController& drift, int points) {
    if (NotificationDisplay* shown = display.get(); shown && Format::IsFocused(drift)) {
        // The minus sign again comes from the template, so points is shown as an amount lost.
        shown->Show(
            {.message = Format::Fill(driftFailedMessage,
                                     UIHelper::FormatPointsText(static_cast<float>(points), true)),
             .sound = failSound,
             .messageColor = driftFailedMessageColor,
             .prioritize = true});
    }
}

void DriftNotification::OnDriftMessage(DriftController& drift, const std::string& message) {
    if (NotificationDisplay* shown = display.get(); shown && Format::IsFocused(drift)) {
        // The message is shown as it arrives, without a template. No colour or priority is given,
        // so both keep the display request's defaults.
        shown->Show({.message = message, .sound = messageSound});
    }
}

void DriftNotification::RemapReferences(const engine::ObjectRemap& remap) {
    display = remap.Remap(display);
}

}  // namespace VOXA
