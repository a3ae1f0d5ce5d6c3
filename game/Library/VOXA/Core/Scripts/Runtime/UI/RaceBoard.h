#pragma once
// The race HUD's standings table: one row per real racer (virtual ones get none), sorted by
// position, with the columns of a board layout, the focused racer's row coloured apart. The
// mini form shows four rows: the leader and the three around the focused racer. The board only
// makes rows and cells, wires each cell to a row widget's label, sorts and shows or hides rows;
// a board whose kit screen is closed skips refreshes until it opens.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardLayout.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class Competitor;
class RaceBoardEntry;
class UIScreen;
class VOXAEntity;

enum class BoardSize { Full = 0, Mini = 1 };

class RaceBoard : public engine::Behaviour {
public:
    std::shared_ptr<RaceBoardLayout> layout;
    BoardSize items = BoardSize::Full;
    BoardSize size = BoardSize::Full;
    engine::Ref<engine::Text> titleText;
    PrefabReference headerTextPrefab;
    engine::Ref<engine::Transform> headerLayoutGroup;
    PrefabReference entryPrefab;
    PrefabReference entryTextPrefab;
    // Where the rows go (the scroll view's content).
    engine::Ref<engine::Transform> entryContainer;
    // The board places its rows and cells itself, at each refresh and row, rather than through
    // layout groups that would measure every cell's text every frame: rows stack down from
    // the container's top-left (hidden ones take no room), cells run right at their column's
    // preferred width.
    float rowSpacing = 0.0f;
    float cellSpacing = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(std::shared_ptr<RaceBoardLayout> boardLayout);
    void Refresh();

    // Whether the row at sibling index s (0-based) shows on a mini board of n rows whose focused
    // racer holds position p.
    static bool MiniRowVisible(int s, int p, int n);

    RaceBoardEntry* EntryOf(const VOXAEntity& entity) const;
    std::size_t EntryCount() const { return _entries.size(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void AddEntry(VOXAEntity& entity);
    void RemoveEntry(VOXAEntity& entity);
    void OnEntityAdded(VOXAEntity& entity) { AddEntry(entity); }
    void OnEntityRemoved(VOXAEntity& entity) { RemoveEntry(entity); }
    void OnPositionsChanged() { Refresh(); }
    void OnCompetitorFinished(Competitor&) { Refresh(); }
    void OnCameraTargetChanged(engine::Transform*) { Refresh(); }
    void BuildHeader();
    void Resize();
    void PlaceRows();

    // Rows by racer, in the order they were added.
    std::vector<std::pair<engine::Ref<VOXAEntity>, engine::Ref<RaceBoardEntry>>> _entries;
    engine::Ref<UIScreen> _parentScreen;
    bool _headerBuilt = false;
};

}  // namespace VOXA
