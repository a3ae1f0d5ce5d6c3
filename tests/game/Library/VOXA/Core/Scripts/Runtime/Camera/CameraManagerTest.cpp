// The camera manager: the saved perspective fitted to the views a target offers, stepping
// through perspectives (wrap-around, the hand-over to the route cameras, replays), the marker
// point each view follows, the rear-view mount, stepping through racers in one index space
// with virtual entities among them, and the view's vehicle-sound level going to the audio
// manager alone.
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraPerspectiveTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCameraTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/support/KitAudio.h"
#include "support/KitWorld.h"

namespace {

using engine::GameObject;
using VOXA::CameraManager;
using VOXA::CameraPerspective;
using VOXA::CameraSettings;
using VOXA::VOXAEntity;

// Builds settings, a manager and racers by hand, points the manager at a racer with SetTarget, and
// reads which view came on. The perspectives are shared assets, each holding a reference to the
// camera copy made for it at run time, and a view counts as shown when its copy is enabled. The
// saved perspective index and the static focused index live outside the manager, so tests that
// depend on them set them before making one. Tests that loop over cases destroy the manager and
// the racer at the end of each round to start the next one fresh.
int& SavedIndex() {
    return VOXA::SaveData::Instance().gameSettingsData.cameraPerspectiveIndex;
}

class CameraManagerTest : public ::testing::Test {
protected:
    CameraManagerTest() {
        audio.Install(kit.UseCodeHub());
        // The focused index is static and would otherwise carry over from the test that ran
        // before.
        CameraManager::SetFocusedIndex(0);
    }

    // `count` perspectives "View_0".., each on a virtual camera template with an offset
    // extension; the views' sound levels are 0.1, 0.2, ...
    std::shared_ptr<CameraSettings> Settings(int count) {
        auto settings = std::make_shared<CameraSettings>();
        for (int i = 0; i < count; ++i) {
            auto perspective = std::make_shared<CameraPerspective>();
            perspective->perspectiveName = "View_" + std::to_string(i);
            GameObject& made = GameObject::CreateTemplate(perspective->perspectiveName);
            made.AddComponent<engine::VirtualCamera>();
            made.AddComponent<engine::CameraOffset>();
            // The shown view's marker offset is written to this extension, which the marker test
            // reads back.
            perspective->virtualCamera = VOXA::PrefabReference(made);
            // Each view has its own level and cut-off, so the mixer's values tell which view wrote
            // them: View_1 has 0.2 and 2000.
            perspective->volume = 0.1f * static_cast<float>(i + 1);
            perspective->lowPassFrequency = 1000.0f * static_cast<float>(i + 1);
            settings->perspectives.push_back(perspective);
        }
        return settings;
    }

    // Made inactive so that its settings are in place when it wakes; a rear-view camera under
    // it when asked.
    CameraManager& Manager(const std::shared_ptr<CameraSettings>& settings, bool rearView = false) {
        GameObject& object = GameObject::Create("CameraManager");
        object.SetActive(false);
        // The rear camera is hung here while the object is inactive. The mount test reads
        // RearViewCamera() right after this helper returns, with no step in between.
        if (rearView) {
            GameObject& rear = GameObject::Create("Rear");
            rear.transform().SetParent(&object.transform());
            rear.AddComponent<engine::Camera>();
            rear.AddComponent<VOXA::ReverseCamera>();
        }
        auto& manager = object.AddComponent<CameraManager>();
        manager.settings = settings;
        // The manager wakes here and makes its camera copies from the settings, so anything it
        // needs at that moment has to be set above.
        object.SetActive(true);
        return manager;
    }

    // A racer in the entity set with one marker point listing `perspectives`.
    VOXAEntity& Racer(const std::string& name,
                      const std::vector<std::shared_ptr<CameraPerspective>>& perspectives,
                      bool isVirtual = false) {
        GameObject& object = GameObject::Create(name);
        // Racers enter the entity set in the order they are made, and that order gives their
        // index. The stepping test counts on it.
        auto& entity = object.AddComponent<VOXAEntity>();
        entity.Initialize(isVirtual);
        // An empty list makes no marker at all. Tests use that for a racer that offers no views,
        // or to place their own points.
        if (!perspectives.empty()) {
            Marker(object, "Marker", perspectives);
        }
        return entity;
    }

    VOXA::CameraPerspectiveTarget& Marker(
        GameObject& parent, const std::string& name,
        const std::vector<std::shared_ptr<CameraPerspective>>& perspectives) {
        GameObject& point = GameObject::Create(name);
        point.transform().SetParent(&parent.transform());
        auto& target = point.AddComponent<VOXA::CameraPerspectiveTarget>();
        // Filled in after the component is added, so a point has to be complete before SetTarget
        // looks for the views a racer offers.
        target.perspectives = perspectives;
        return target;
    }

    // The perspectives whose copy is switched on.
    static std::vector<std::string> Shown(const CameraSettings& settings) {
        std::vector<std::string> shown;
        // Collects each match in settings order, so a test that expects one name also fails when
        // two views are on at once.
        for (const auto& perspective : settings.perspectives) {
            const engine::VirtualCamera* copy = CameraManager::RuntimeCamera(*perspective);
            // A perspective whose copy was not made, or is already gone, counts as not shown.
            if (copy && copy->enabled()) {
                shown.push_back(perspective->perspectiveName);
            }
        }
        return shown;
    }

    // A registered route of one trackside camera.
    VOXA::CameraRoute& Route(CameraManager& manager) {
        GameObject& object = GameObject::Create("Route [Camera]");
        GameObject& camera = GameObject::Create("Trackside");
        // The trackside camera is already under the route object when the CameraRoute component is
        // added below.
        camera.transform().SetParent(&object.transform());
        camera.AddComponent<engine::VirtualCamera>();
        camera.AddComponent<VOXA::RouteCamera>();
        auto& route = object.AddComponent<VOXA::CameraRoute>();
        // These differ from the views' own values, whose cut-offs are whole thousands, so 2500 on
        // the mixer can come from the route alone.
        route.volume = 0.5f;
        route.lowPassFrequency = 2500.0f;
        manager.SetRouteCameras(&route);
        return route;
    }

    // Declared before the audio kit, so that the world is built first and torn down last.
    testing_support::KitWorld kit;
    game_test::KitAudio audio;
    // Each change of view as the mixer holds it after it: the vehicle level, the low-pass.
    std::vector<std::pair<float, float>> viewSounds;
    void RecordView() {
        // Dereferences what GetFloat returns, so both parameters must be on the mixer by then.
        // Call it after a view has been shown.
        viewSounds.emplace_back(*audio.mixer->GetFloat("vehicle_sfx_volume"),
                                *audio.mixer->GetFloat("vehicle_sfx_lowpass_frequency"));
    }
};

TEST_F(CameraManagerTest, TheSavedPerspectiveIsFittedToTheViewsTheTargetOffers) {
    struct Case {
        int saved;
        int shown;
    };
    // With three views the saved index wraps round instead of stopping at the ends: 5 leaves 2, 3
    // leaves 0, and -1 becomes 2.
    for (const Case c : {Case{5, 2}, Case{3, 0}, Case{-1, 2}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        auto settings = Settings(3);
        SavedIndex() = c.saved;
        CameraManager& manager = Manager(settings);
        VOXAEntity& racer = Racer("Player", settings->perspectives);
        manager.SetTarget(&racer.transform());
        EXPECT_EQ(manager.PerspectiveIndex(), c.shown);
        // The fitted index is written back, so an out-of-range value does not stay in the save.
        EXPECT_EQ(SavedIndex(), c.shown);
        EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_" + std::to_string(c.shown)}));
        engine::DestroyImmediate(manager.gameObject());
        engine::DestroyImmediate(racer.gameObject());
    }
}

TEST_F(CameraManagerTest, StepsWrapRoundAndForwardPastTheLastHandsOverWhenAsked) {
    struct Case {
        bool cycleToRouteCameras;
        bool replay;
        bool routeAfterWrap;
    };
    // Either the setting or a running replay is enough for the hand-over to the route cameras.
    // With neither, the step past the end just wraps.
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.cycleToRouteCameras) + std::to_string(c.replay));
        auto settings = Settings(3);
        settings->cycleToRouteCameras = c.cycleToRouteCameras;
        SavedIndex() = 0;
        CameraManager& manager = Manager(settings);
        const VOXA::CameraRoute& route = Route(manager);
        VOXAEntity& racer = Racer("Player", settings->perspectives);
        manager.SetTarget(&racer.transform());
        if (c.replay) {
            VOXA::VOXAEvents::OnReplayStart.Invoke();
        }
        // Back from view 0 wraps to view 2 without handing over, even where forward would. It also
        // puts the view on the last index, so the step forward below is the one that passes the
        // end.
        manager.ChangePerspective(-1);
        EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_2"}));
        EXPECT_FALSE(manager.RouteCamerasEnabled());
        // A replay's steps are never kept.
        EXPECT_EQ(SavedIndex(), c.replay ? 0 : 2);
        manager.ChangePerspective(1);
        // View_0's copy is enabled in all three cases. The route cameras come on in addition to
        // the perspective and do not switch it off.
        EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_0"}));
        EXPECT_EQ(manager.RouteCamerasEnabled(), c.routeAfterWrap);
        EXPECT_EQ(route.Active, c.routeAfterWrap);
        engine::DestroyImmediate(manager.gameObject());
        engine::DestroyImmediate(racer.gameObject());
        VOXA::VOXAEvents::OnReplayStop.Invoke();
    }
}

TEST_F(CameraManagerTest, AnyStepWhileTheRouteCamerasHoldTheViewShowsTheFirstPerspective) {
    // Starting from view 2, plain steps of -1, 0, 1 and 2 would give views 1, 2, 0 and 1. Here
    // each ends on view 0, so the direction plays no part in leaving the route cameras.
    for (const int direction : {-1, 0, 1, 2}) {
        SCOPED_TRACE(direction);
        auto settings = Settings(3);
        SavedIndex() = 2;
        CameraManager& manager = Manager(settings);
        VOXA::CameraRoute& route = Route(manager);
        VOXAEntity& racer = Racer("Player", settings->perspectives);
        manager.SetTarget(&racer.transform());
        manager.ToggleRouteCameras(true);
        // The route has to hold the view first, or the step below would be an ordinary one.
        ASSERT_TRUE(route.Active);
        manager.ChangePerspective(direction);
        EXPECT_FALSE(route.Active);
        EXPECT_EQ(manager.PerspectiveIndex(), 0);
        EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_0"}));
        engine::DestroyImmediate(manager.gameObject());
        engine::DestroyImmediate(racer.gameObject());
    }
}

TEST_F(CameraManagerTest, AReplayCyclesFreelyAndTheSavedViewComesBackAfterIt) {
    auto settings = Settings(3);
    SavedIndex() = 1;
    CameraManager& manager = Manager(settings);
    VOXAEntity& racer = Racer("Player", settings->perspectives);
    manager.SetTarget(&racer.transform());
    VOXA::VOXAEvents::OnReplayStart.Invoke();
    manager.ChangePerspective(1);
    // From the saved view 1 the first step reaches 2 and this one 0. The save keeps 1 throughout,
    // and that is what the end of the replay goes back to.
    manager.ChangePerspective(-2);
    EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_0"}));
    EXPECT_EQ(SavedIndex(), 1);
    VOXA::VOXAEvents::OnReplayStop.Invoke();
    EXPECT_FALSE(manager.InReplay());
    EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_1"}));
}

TEST_F(CameraManagerTest, EachViewFollowsTheFirstMarkerPointThatListsIt) {
    auto settings = Settings(3);
    SavedIndex() = 0;
    CameraManager& manager = Manager(settings);
    // Made without a marker, so the points added below are the racer's only ones and their order
    // is known.
    VOXAEntity& racer = Racer("Player", {});
    const auto& p = settings->perspectives;
    auto& body = Marker(racer.gameObject(), "Body", {p[0], p[1]});
    body.offset = {0.0f, 0.5f, 0.0f};
    // Lists the same views as the point before it. It must lose to that one, since the first point
    // that lists a view wins.
    Marker(racer.gameObject(), "Second", {p[0], p[1]});
    auto& helmet = Marker(racer.gameObject(), "Helmet", {p[2]});
    manager.SetTarget(&racer.transform());
    EXPECT_EQ(CameraManager::RuntimeCamera(*p[0])->follow.get(), &body.transform());
    EXPECT_EQ(CameraManager::RuntimeCamera(*p[1])->lookAt.get(), &body.transform());
    EXPECT_EQ(CameraManager::RuntimeCamera(*p[2])->follow.get(), &helmet.transform());
    // The point of the view now shown, which is view 0.
    EXPECT_EQ(manager.GetCurrentPerspectiveTarget(), &body);
    // The shown view takes its point's offset.
    const auto* offset =
        CameraManager::RuntimeCamera(*p[0])->gameObject().GetComponent<engine::CameraOffset>();
    EXPECT_EQ(offset->offset, body.offset);
    // The copies hang under the kit's run-time root.
    EXPECT_EQ(p[0]->runtimeCamera->transform().parent(),
              &VOXA::Helpers::GeneralHelper::GetDynamicParent());
}

TEST_F(CameraManagerTest, ATargetWithoutMarkerPointsShowsNothingAndKeepsTheSavedView) {
    auto settings = Settings(3);
    SavedIndex() = 2;
    CameraManager& manager = Manager(settings);
    VOXAEntity& bare = Racer("Bare", {});
    manager.SetTarget(&bare.transform());
    EXPECT_TRUE(manager.AvailablePerspectives().empty());
    EXPECT_TRUE(Shown(*settings).empty());
    for (const auto& perspective : settings->perspectives) {
        EXPECT_FALSE(CameraManager::RuntimeCamera(*perspective)->follow);
    }
    // With no views on offer there is nothing to fit the index to, so it is left alone. Writing a
    // fallback here would lose the player's choice for the next target.
    EXPECT_EQ(SavedIndex(), 2);
    // The focus follows the target even when that target has no view to show.
    EXPECT_EQ(manager.FocusedEntity(), &bare);
    // Once the bike carries its points, the player's view is back.
    VOXAEntity& dressed = Racer("Dressed", settings->perspectives);
    manager.SetTarget(&dressed.transform());
    EXPECT_EQ(Shown(*settings), (std::vector<std::string>{"View_2"}));
}

TEST_F(CameraManagerTest, WithoutCameraSettingsNothingIsMadeOrFollowed) {
    // A manager without settings of its own uses the general ones, so both have to be empty to
    // reach this case.
    kit.UseCodeHub().generalSettings->cameraSettings = nullptr;
    CameraManager& manager = Manager(nullptr);
    VOXAEntity& racer = Racer("Player", {});
    manager.SetTarget(&racer.transform());
    // SetTarget is ignored as a whole: neither the target nor the focused entity is set.
    EXPECT_EQ(manager.Target(), nullptr);
    EXPECT_EQ(manager.FocusedEntity(), nullptr);
}

TEST_F(CameraManagerTest, TargetStepsSkipVirtualRacersAndKeepOneIndexSpace) {
    auto settings = Settings(1);
    CameraManager& manager = Manager(settings);
    // Set order: A, ghost (virtual), B, C.
    VOXAEntity& a = Racer("A", settings->perspectives);
    Racer("Ghost", {}, true);
    VOXAEntity& b = Racer("B", settings->perspectives);
    VOXAEntity& c = Racer("C", settings->perspectives);
    manager.SetTarget(&b.transform());
    // B is the second real racer but has index 2, because the ghost at 1 is counted.
    EXPECT_EQ(CameraManager::FocusedIndex(), 2);
    struct Step {
        int direction;
        VOXAEntity* focused;
        int index;  // in the whole entity set
    };
    // Steps move along the real racers A, B, C, and the result is then given as an index in the
    // whole set. Back from B at 2 lands on A at 0, past the ghost. A step of 2 from A lands on C
    // at 3, where adding 2 to the index would have given B.
    for (const Step s : {Step{1, &c, 3}, Step{1, &a, 0}, Step{-1, &c, 3}, Step{-1, &b, 2},
                         Step{-1, &a, 0}, Step{0, &a, 0}, Step{2, &c, 3}}) {
        manager.ChangeTarget(s.direction);
        EXPECT_EQ(manager.FocusedEntity(), s.focused) << "step " << s.direction;
        EXPECT_EQ(CameraManager::FocusedIndex(), s.index);
        // The static index has to lead to the same racer through the helper, which looks it up in
        // the full set with virtual entities included.
        EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetEntity(CameraManager::FocusedIndex()),
                  manager.FocusedEntity());
    }
    // From an object that is no racer, forward is the first racer, back the last.
    GameObject& nobody = GameObject::Create("Nobody");
    manager.SetTarget(&nobody.transform());
    EXPECT_EQ(CameraManager::FocusedIndex(), -1);
    EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetFocusedEntity(), nullptr);
    manager.ChangeTarget(1);
    EXPECT_EQ(manager.FocusedEntity(), &a);
    manager.SetTarget(&nobody.transform());
    // Needs a case of its own. With -1 for "no racer", one step back gives -2, which wrapped over
    // three racers would be B and not the last one, C.
    manager.ChangeTarget(-1);
    EXPECT_EQ(manager.FocusedEntity(), &c);
    EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetFocusedEntity(), &c);
}

TEST_F(CameraManagerTest, TheViewsSoundLevelGoesToTheAudioManagerAlone) {
    auto settings = Settings(2);
    SavedIndex() = 0;
    CameraManager& manager = Manager(settings);
    Route(manager);
    VOXAEntity& racer = Racer("Player", settings->perspectives);
    // Set before SetTarget, because showing the first view already writes to the mixer. The view's
    // level is multiplied by it: 0.1 becomes 0.05, 0.2 becomes 0.1 and the route's 0.5 becomes
    // 0.25. Halving a float is exact, which lets the levels be compared with EXPECT_EQ.
    VOXA::SaveData::Instance().gameSettingsData.volumes[VOXA::AudioGroup::Vehicle] = 0.5f;
    manager.SetTarget(&racer.transform());
    RecordView();
    manager.ChangePerspective(1);
    RecordView();
    manager.ToggleRouteCameras(true);
    RecordView();
    // The last two records are therefore equal: the route's level stays on the mixer until a view
    // is shown again.
    manager.ToggleRouteCameras(false);  // turning off writes nothing
    RecordView();
    using Level = std::pair<float, float>;
    using VOXA::Helpers::ConversionHelper;
    // The view's level applies on top of the player's own Vehicle volume (0.5 here).
    EXPECT_EQ(viewSounds,
              (std::vector<Level>{{ConversionHelper::LinearToDecibel(0.05f), 1000.0f},
                                  {ConversionHelper::LinearToDecibel(0.1f), 2000.0f},
                                  {ConversionHelper::LinearToDecibel(0.25f), 2500.0f},
                                  {ConversionHelper::LinearToDecibel(0.25f), 2500.0f}}));
    // The player's own group volumes are never touched by a change of view.
    EXPECT_EQ(VOXA::SaveData::Instance().gameSettingsData.volumes[VOXA::AudioGroup::Vehicle], 0.5f);
    // A change of view sets mixer parameters and starts no sound.
    EXPECT_TRUE(audio.sounds().empty());
}

TEST_F(CameraManagerTest, TheRearViewMountsOnTheShownPerspectivesMountElseTheFirstUsableOne) {
    auto settings = Settings(3);
    SavedIndex() = 0;
    CameraManager& manager = Manager(settings, true);
    ASSERT_NE(manager.RearViewCamera(), nullptr);
    VOXAEntity& racer = Racer("Player", settings->perspectives);
    const auto mount = [&](const std::string& name, std::shared_ptr<CameraPerspective> p) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetParent(&racer.transform());
        object.AddComponent<VOXA::ReverseCameraTarget>().perspective = std::move(p);
        return &object.transform();
    };
    // Its place matters. The first mount is the fallback for a view that has none, so the mount
    // without a perspective has to come first for the last step to reach that case.
    engine::Transform* none = mount("NoPerspective", nullptr);
    engine::Transform* first = mount("ForView0", settings->perspectives[0]);
    engine::Transform* second = mount("ForView1", settings->perspectives[1]);
    // The mounts are all in place by now, and the rear camera is moved under one as the view is
    // shown, without a step.
    manager.SetTarget(&racer.transform());
    EXPECT_EQ(manager.RearViewCamera()->transform().parent(), first);
    manager.ChangePerspective(1);
    EXPECT_EQ(manager.RearViewCamera()->transform().parent(), second);
    // View 2 has no mount of its own: the first mount is it, which has no perspective and is
    // never used, so the camera stays where it was.
    manager.ChangePerspective(1);
    EXPECT_EQ(manager.RearViewCamera()->transform().parent(), second);
    EXPECT_NE(manager.RearViewCamera()->transform().parent(), none);
}

TEST_F(CameraManagerTest, AFrameAfterItStartsTheManagerLooksAtTheRacerItLastFocused) {
    auto settings = Settings(1);
    Racer("A", settings->perspectives);
    VOXAEntity& b = Racer("B", settings->perspectives);
    // Index 1 is B, as A and B are the only racers. The fixture's 0 would pick A, so a manager
    // that ignored the kept index would be caught.
    CameraManager::SetFocusedIndex(1);  // kept from an earlier scene
    CameraManager& manager = Manager(settings);
    EXPECT_EQ(manager.Target(), nullptr);
    // The manager has no target when it wakes and takes up the kept index by itself in the frames
    // after, with no call to SetTarget.
    kit.world.Step(3);
    EXPECT_EQ(manager.FocusedEntity(), &b);
    EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetFocusedEntity(), &b);
}

TEST_F(CameraManagerTest, TheBrainsUpdateMethodIsSetThroughTheManager) {
    CameraManager& manager = Manager(Settings(1));
    manager.SetUpdateMethod(engine::BrainUpdateMethod::FixedUpdate);  // no brain: nothing
    auto& brain = GameObject::Create("Main Camera").AddComponent<engine::CameraBrain>();
    manager.cameraBrain = brain;
    EXPECT_EQ(manager.Camera(), &brain);
    // Both methods are set in turn, so at least one of the two checks sees a value that differs
    // from the brain's starting one.
    manager.SetUpdateMethod(engine::BrainUpdateMethod::FixedUpdate);
    EXPECT_EQ(brain.updateMethod, engine::BrainUpdateMethod::FixedUpdate);
    manager.SetUpdateMethod(engine::BrainUpdateMethod::LateUpdate);
    EXPECT_EQ(brain.updateMethod, engine::BrainUpdateMethod::LateUpdate);
}

TEST_F(CameraManagerTest, TheSharedAssetsForgetTheirCopiesWhenTheManagerGoes) {
    auto settings = Settings(2);
    CameraManager& manager = Manager(settings);
    // Shows that the references were filled at all. Without this the checks after the destruction
    // would also pass for a manager that made no copies.
    ASSERT_TRUE(settings->perspectives[0]->runtimeCamera);
    // The settings are held by the test and outlive the manager. A reference left in them would
    // still name a copy belonging to a manager that is gone.
    engine::DestroyImmediate(manager.gameObject());
    for (const auto& perspective : settings->perspectives) {
        EXPECT_FALSE(perspective->runtimeCamera);
    }
}

}  // namespace
