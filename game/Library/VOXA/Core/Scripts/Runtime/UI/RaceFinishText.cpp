/*
 * Writes the player's result into a label when the competitor-finished event arrives. Listening
 * lasts only while the component is enabled, and finishes of racers that are not the player leave
 * the label untouched. A disqualification is handled first and skips the place and result
 * altogether.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceFinishText.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"

namespace VOXA {

void RaceFinishText::OnEnable() {
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &RaceFinishText::OnCompetitorFinished);
}

void RaceFinishText::OnDisable() {
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this, &RaceFinishText::OnCompetitorFinished);
}

void RaceFinishText::OnCompetitorFinished(Competitor& c) {
    VOXAEntity* entity = c.Entity();
    engine::Text* label = text.get();
    if (label == nullptr || entity == nullptr || !entity->IsPlayer()) {
        return;
    }
    if (c.IsDisqualified) {
        label->SetText(disqualifyMessage);
        return;
    }
    const RaceManager* race = RaceManager::Instance();
    const RaceSession* session = race ? race->Session() : nullptr;
    // FinalPosition is used once it is above 0; until then the current Position stands in for it.
    const int position = c.FinalPosition > 0 ? c.FinalPosition : c.Position;
    // Sessions with target scores show no place, so "{0}" is filled with nothing. Otherwise a
    // place text of "2nd" turns the default message into "Finished 2nd", with the result on the
    // next line. Without a race manager or session the place is still shown.
    const std::string place =
        session && session->UseTargetScores()
            ? std::string()
            : Helpers::UIHelper::FormatPositionText(position, NumberDisplayMode::Ordinal, -1.0f);
    label->SetText(RaceNotificationFormat::Fill(finishMessage, place,
                                                Helpers::UIHelper::FormatFinishText(*entity)));
}

void RaceFinishText::RemapReferences(const engine::ObjectRemap& remap) {
    text = remap.Remap(text);
}

}  // namespace VOXA
