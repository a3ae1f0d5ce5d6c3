#pragma once
// The race HUD's board in sessions with target scores: one row per target of the session (the
// result each place needs) with its icon, the focused racer's own result, and the row of the
// place the racer holds now highlighted. The race screen makes it in place of the race board and
// initialises it; it refreshes on every positions change and every finish.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class Competitor;
class TargetScoreEntry;

class TargetScoreBoard : public engine::Behaviour {
public:
    PrefabReference entryPrefab;
    engine::Ref<engine::Transform> entryLayoutGroup;
    engine::Ref<engine::Text> scoreText;
    bool highlight = true;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void Refresh();

    const std::vector<engine::Ref<TargetScoreEntry>>& Entries() const { return _entries; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnCompetitorFinished(Competitor&) { Refresh(); }

    std::vector<engine::Ref<TargetScoreEntry>> _entries;
};

}  // namespace VOXA
