// The look-back indicator: shown in the views that want it, hidden in the others, and hidden
// while the rider looks back (the look input pushed past half way up) in a view that shows it.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReverseCameraUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "support/KitWorld.h"

namespace {

TEST(ReverseCameraUI, FollowsTheViewAndHidesWhileLookingBack) {
    testing_support::KitWorld kit;
    engine::GameObject& object = engine::GameObject::Create("RearView");
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& ui = object.AddComponent<VOXA::ReverseCameraUI>();
    ui.canvasGroup = group;
    VOXA::CameraPerspective chase;
    chase.reverseCameraOnUI = true;
    VOXA::CameraPerspective side;
    const auto look = [](float y) { VOXA::InputManager::CameraLookEvent.Invoke({0.0f, y}); };

    struct Step {
        const char* what;
        VOXA::CameraPerspective* view;  // none: a look input
        float lookY;
        float alpha;
    };
    const Step steps[] = {
        {"chase view", &chase, 0.0f, 1.0f},
        {"half way up is not back", nullptr, 0.5f, 1.0f},
        {"looking back", nullptr, 0.6f, 0.0f},
        {"a view change while looking back", &chase, 0.0f, 0.0f},
        {"looking ahead", nullptr, 0.0f, 1.0f},
        {"side view", &side, 0.0f, 0.0f},
        {"no indicator to hide or show", nullptr, 0.9f, 0.0f},
        {"no indicator", nullptr, 0.0f, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.view != nullptr) {
            VOXA::VOXAEvents::OnCameraPerspectiveChanged.Invoke(*step.view);
        } else {
            look(step.lookY);
        }
        EXPECT_EQ(group.alpha(), step.alpha);
    }
    object.SetActive(false);
    VOXA::VOXAEvents::OnCameraPerspectiveChanged.Invoke(chase);
    EXPECT_EQ(group.alpha(), 0.0f) << "deaf while disabled";
}

}  // namespace
