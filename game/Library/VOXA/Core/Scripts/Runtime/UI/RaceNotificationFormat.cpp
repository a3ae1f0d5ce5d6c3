/*
 * Fills message patterns, picks signs, tests for blank text and answers whether a racer is the
 * focused one. The functions keep no changing state, and the focus tests ask for the focused
 * entity on each call, so their answer follows a change of focus at once.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"

namespace VOXA::RaceNotificationFormat {
namespace {

// The search resumes behind the inserted value, so a value that contains the key is not expanded
// again and the loop ends. The key must not be empty, because an empty one is found at every
// position.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

}  // namespace

std::string Fill(std::string_view pattern, std::string_view a, std::string_view b) {
    std::string text(pattern);
    // Both at once would let a name containing "{1}" be filled again; "{1}" first is safe
    // because a and b are plain values.
    ReplaceAll(text, "{1}", b);
    // With b left out, any "{1}" has already been removed by this point.
    ReplaceAll(text, "{0}", a);
    return text;
}

std::string Sign(float value) {
    return value >= 0.0f ? "+" : "-";
}

bool IsFocused(const Competitor& competitor) {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    // Competitors are compared by address, so this must be the very object the focused entity
    // holds. With no focused entity the answer is false.
    return focused != nullptr && focused->Competitor() == &competitor;
}

bool IsFocused(const DriftController& drift) {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    return focused != nullptr && drift.Entity() == focused;
}

std::string FullName(const Competitor& competitor) {
    const VOXAEntity* entity = competitor.Entity();
    const ProfileDefiner* definer = entity ? entity->ProfileDefiner() : nullptr;
    // Built once and kept for the whole run, so the pointer passed on below stays valid when the
    // entity or its definer is missing.
    static const ProfileDefinition empty;
    const ProfileDefinition* profile = definer ? definer->definition.get() : &empty;
    return Helpers::UIHelper::FormatNameText(profile, NameDisplayMode::FullName);
}

bool Blank(std::string_view text) {
    // An empty text has no character to find and so counts as blank too.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace VOXA::RaceNotificationFormat
