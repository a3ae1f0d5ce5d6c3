#pragma once
// The focused racer's completed laps, one line each, in the order they were ridden: a line is
// added as the racer completes a lap, the list is rebuilt for a new camera target and cleared
// on a restart. Lines stack down from the top of the scroll view's content.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class Competitor;
class LapHistoryBoardEntry;

class LapHistoryBoard : public engine::Behaviour {
public:
    PrefabReference entryPrefab;
    engine::Ref<engine::ScrollRect> scrollView;
    float rowSpacing = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<LapHistoryBoardEntry>>& Entries() const { return _entries; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnLapCompleted(Competitor& competitor);
    void OnRaceRestart() { Clear(); }
    void OnCameraTargetChanged(engine::Transform* target);
    void Clear();
    void AddEntry(int lap, float time);

    std::vector<engine::Ref<LapHistoryBoardEntry>> _entries;
};

}  // namespace VOXA
