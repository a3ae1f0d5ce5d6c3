/*
 * Passes straight through the survey step: as soon as the screen is shown, it sets time running
 * and asks the navigation for home. The scene has no canvas, just the root and the controller.
 */
#include "game/Scenes/EntryScene/StandInSurvey.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/ScenePath.h"

void StandInSurvey::OnShow() {
    // As the survey's own way out: the game's time runs again and home opens as the main screen.
    engine::Time::SetTimeScale(1.0f);
    // Screen is used, not AddScreen, so home becomes the main screen and is not stacked over the
    // survey.
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Screen(ScenePath::HomeScene);
    }
}

void StandInSurvey::BuildScene() {
    engine::GameObject& root = engine::GameObject::Create(ScenePath::SurveyScene);
    root.AddComponent<ZebRoot>();
    engine::GameObject& controller = engine::GameObject::Create("SurveyScene");
    controller.transform().SetParent(&root.transform(), false);
    controller.AddComponent<StandInSurvey>();
}

void StandInSurvey::RegisterScene() {
    // A survey registered earlier keeps its builder.
    if (!engine::SceneManager::HasScene(ScenePath::SurveyScene)) {
        engine::SceneManager::RegisterScene(ScenePath::SurveyScene,
                                            [](engine::Scene&) { BuildScene(); });
    }
}
