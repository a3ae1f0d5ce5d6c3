#pragma once
// The base of the kit's race screens (pre-race, race, post-race): a kit screen that hears the
// competitor finish, race restart and wrong-way events while enabled, and sets up its standings
// board under boardParent on its first frame when the race is initialised (the race board from
// the board layout, or the target-score board in sessions with target scores). The board's own
// rows come with the HUD; here it is only placed.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardLayout.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class Competitor;

class RaceScreenBase : public UIScreen {
public:
    engine::Ref<engine::Transform> boardParent;
    PrefabReference raceBoard;
    std::shared_ptr<RaceBoardLayout> raceBoardLayout;
    PrefabReference targetScoreBoard;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    virtual void OnCompetitorFinished(Competitor& c) = 0;
    virtual void OnRaceRestart() = 0;
    virtual void OnWrongwayStart(Competitor& c) = 0;
    virtual void OnWrongwayStop(Competitor& c) = 0;

    engine::GameObject* Board() const { return _raceBoard.get(); }

protected:
    void SetUpBoard();

    engine::Ref<engine::GameObject> _raceBoard;

private:
    void HandleCompetitorFinished(Competitor& c) { OnCompetitorFinished(c); }
    void HandleRaceRestart() { OnRaceRestart(); }
    void HandleWrongwayStart(Competitor& c) { OnWrongwayStart(c); }
    void HandleWrongwayStop(Competitor& c) { OnWrongwayStop(c); }
};

}  // namespace VOXA
