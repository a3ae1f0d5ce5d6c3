#pragma once
// The kit's list of prepared race events (race session assets), one entry each; opening it
// refreshes the entries (best places may have changed) and selects the first.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceEventEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class RaceEventScreen : public UIScreen {
public:
    std::vector<std::shared_ptr<RaceSession>> eventDefinitions;
    engine::Ref<engine::GameObject> entryPrefab;
    engine::Ref<engine::ScrollRect> scrollView;

    void Initialize() override;
    void Open() override;
    const std::vector<engine::Ref<RaceEventEntry>>& Entries() const { return _entries; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::vector<engine::Ref<RaceEventEntry>> _entries;
};

}  // namespace VOXA
