/*
 * Fills and styles one row of the standings from a race entity. Awake gathers the five texts into
 * one list, and SetData writes place, name, time, reward and power, then colours the row by
 * whether the entity is the player. Each widget reference is optional and is skipped when empty.
 * Missing race data falls back to zeros or leaves the widget as it was.
 */
#include "game/Scenes/ResultPopup/LeaderboardItem.h"

#include <algorithm>
#include <string>

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserInfo.h"

// The list copies the references as they stand now; a text assigned later would still get its
// content but not its colour and size.
void LeaderboardItem::Awake() {
    _texts = {posText, nameText, powerText, timeText, rewardText};
}

void LeaderboardItem::SetData(const VOXA::VOXAEntity& entity) {
    using VOXA::Helpers::UIHelper;
    // Without a Competitor the row shows place 0, time 0 and reward 0.
    const VOXA::Competitor* racer = entity.Competitor();
    const int position = racer ? racer->Position : 0;
    if (engine::Text* text = posText.get()) {
        text->SetText(std::to_string(position));
    }
    const VOXA::ProfileDefiner* definer = entity.ProfileDefiner();
    const VOXA::ProfileDefinition* profile = definer ? definer->definition.get() : nullptr;
    if (engine::Text* text = nameText.get()) {
        text->SetText(UIHelper::FormatNameText(profile, VOXA::NameDisplayMode::FullName));
    }
    if (engine::Text* text = timeText.get()) {
        const VOXA::VOXACore* core = VOXA::VOXACore::Instance();
        text->SetText(UIHelper::FormatTimeText(
            racer ? racer->TotalRaceTime : 0.0f,
            core ? core->UISettings().raceTimerFormat : VOXA::TimeFormat::MinSecMs, false));
    }
    // The flag keeps its present sprite unless the entity has a profile with a nationality.
    if (engine::Image* flag = iconFlag.get(); flag && profile && profile->nationality) {
        flag->SetSprite(profile->nationality->flag);
    }
    if (engine::Text* text = rewardText.get()) {
        int reward = 0;
        // The race's own copy of the session, or the selected one once the race has gone.
        const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
        const VOXA::RaceSession* session = race ? race->Session() : nullptr;
        if (session == nullptr) {
            session = VOXA::VOXACore::runtimeData.SelectedSession.get();
        }
        if (session != nullptr && position >= 1) {
            // Places from 4 on share the fourth reward: place 2 gives index 1, place 7 gives
            // min(7, 4) - 1 = 3. The check for place 1 or more keeps 0 from turning into -1 and
            // then into a huge unsigned index. A table too short for the index leaves the reward
            // at 0.
            const std::size_t index = static_cast<std::size_t>(std::min(position, 4) - 1);
            if (index < session->raceRewards.size()) {
                reward = session->raceRewards[index].currency;
            }
        }
        text->SetText(std::to_string(reward));
    }
    if (engine::Text* text = powerText.get()) {
        const VOXA::IVehicle* vehicle = entity.Vehicle();
        const auto definition = vehicle ? vehicle->VehicleDefinition() : nullptr;
        if (definition != nullptr) {
            // Power comes from the user's own bike data, looked up by the vehicle definition's id.
            // When nothing is found the text is not touched, so the template's dash remains.
            if (const UserBikeData* bike = UserInfo::Instance().GetBikeByUid(definition->ID())) {
                text->SetText(std::to_string(bike->PowerRate()));
            }
        }
    }

    // Holds for the whole row: background, currency icon, and the colour and size of the five
    // texts.
    const VisualInfo& look = entity.IsPlayer() ? player : opponent;
    if (engine::Image* image = bg.get()) {
        image->SetColor(look.bg);
    }
    if (engine::Image* image = iconCurrency.get()) {
        image->SetColor(look.currency);
    }
    for (const engine::Ref<engine::Text>& entry : _texts) {
        if (engine::Text* text = entry.get()) {
            text->SetColor(look.fontColor);
            text->SetFontSize(static_cast<int>(look.fontSize));
        }
    }
}

void LeaderboardItem::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    for (engine::Ref<engine::Text>* text :
         {&posText, &nameText, &powerText, &timeText, &rewardText}) {
        *text = remap.Remap(*text);
    }
    bg = remap.Remap(bg);
    iconFlag = remap.Remap(iconFlag);
    iconCurrency = remap.Remap(iconCurrency);
    // The list holds its own copies of the five references, so remapping the fields alone would
    // leave the styling loop of SetData on the old texts.
    for (engine::Ref<engine::Text>& text : _texts) {
        text = remap.Remap(text);
    }
}
