#pragma once
// The kit's post-race screen: plays the finish cut-scene in full once per race (re-opening
// jumps to its end) and continues to the rewards screen when the race paid a reward, else to
// the kit's main scene. The game closes every kit screen at the finish instead, so nothing of
// the game opens this one.
#include <memory>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreenBase.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

namespace VOXA {

class PostRaceScreen : public RaceScreenBase {
public:
    engine::Ref<engine::PlayableDirector> finishSequence;
    std::shared_ptr<UIScreenID> rewardsScreenID;
    engine::Ref<engine::Button> continueButton;

    void Initialize() override;
    void Open() override;
    void Continue();
    void OnCompetitorFinished(Competitor&) override {}
    void OnRaceRestart() override { _skipFinishSequence = false; }
    void OnWrongwayStart(Competitor&) override {}
    void OnWrongwayStop(Competitor&) override {}
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    bool _skipFinishSequence = false;
};

}  // namespace VOXA
