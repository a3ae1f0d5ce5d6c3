/*
 * Builds small scenes in code and records what happens to their controllers. SetUp points the
 * global journal at the fixture's own list and registers a builder for each scene; when the
 * manager loads a scene, its builder creates the objects, and the controller notes its hooks until
 * TearDown clears the pointer. Tests call MakeManager first, then step the world and read the
 * journal through Hooks, or the controller itself through Controller. Another set of scenes is
 * supplied by overriding Scenes.
 */
#pragma once
// Scenes, UI stand-ins and a manager fixture for the navigation tests: each test scene has a
// root of its name with a ZebRoot, a recording controller, optional canvases and an optional
// motion on a content rectangle. The journal records every controller hook as "Scene.Hook".
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Plugins/ZebSystem/Animations/ZebHorizontalSlideAnimation.h"
#include "game/Plugins/ZebSystem/Animations/ZebScaleAnimation.h"
#include "game/Plugins/ZebSystem/Animations/ZebVerticalSlideAnimation.h"
#include "game/Plugins/ZebSystem/Scripts/ZebCameraPort.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "support/TestWorld.h"

namespace zeb_test {

// Keeps what it is told in plain fields, so a test can set a starting state and read the result.
// Nothing here turns listening on again once it is off.
struct FakeCamera : engine::Component, IZebCamera {
    float cameraDepth = 0.0f;
    ZebClearFlags flags = ZebClearFlags::Skybox;
    bool listening = true;
    float depth() const override { return cameraDepth; }
    void SetDepth(float value) override { cameraDepth = value; }
    ZebClearFlags clearFlags() const override { return flags; }
    void SetClearFlags(ZebClearFlags value) override { flags = value; }
    void DisableAudioListener() override { listening = false; }
};

// Borrowed pointer to the running fixture's list, null outside a fixture. Being inline, it is one
// variable for all the test sources that include this header.
inline std::vector<std::string>* journal = nullptr;

inline void Note(const std::string& line) {
    if (journal) {
        journal->push_back(line);
    }
}

// Awake, Start and OnEnable also call the base class, which does real work in them; the other
// hooks just record.
class RecordingController : public ZebController {
public:
    std::string scene;
    std::any lastData;
    bool keepCached = true;
    void Awake() override {
        ZebController::Awake();
        SetIsCache(keepCached);  // after the base wake step, which caches by default
        Note(scene + ".Awake");
    }
    // Noted before the base call, as in OnEnable, so that hooks raised from inside the base step
    // appear after this line and not before it.
    void Start() override {
        Note(scene + ".Start");
        ZebController::Start();
    }
    void OnEnable() override {
        Note(scene + ".OnEnable");
        ZebController::OnEnable();
    }
    void OnEnableFS() override { Note(scene + ".OnEnableFS"); }
    void OnStartWithoutSceneManager() override { Note(scene + ".OnStartWithoutSceneManager"); }
    void OnSet(const std::any& data) override {
        lastData = data;
        Note(scene + ".OnSet");
    }
    void OnShow() override { Note(scene + ".OnShow"); }
    void OnHide() override { Note(scene + ".OnHide"); }
    void OnDisable() override { Note(scene + ".OnDisable"); }
    void OnFocus(bool isFocus) override { Note(scene + ".OnFocus(" + (isFocus ? "1" : "0") + ")"); }
    void OnAnimEnded() override { Note(scene + ".OnAnimEnded"); }
};

enum class Motion { None, Slide, Vertical, Scale };

// The tests fill this by position, so the order of the members matters. Swapping the two bools
// would still compile and silently change what the specs mean.
struct SceneSpec {
    std::string name;
    Motion motion = Motion::None;
    // One canvas is created per entry, with the entry as its sorting order: {0} gives a single
    // canvas at order 0, an empty list gives none.
    std::vector<int> canvasOrders;
    bool reports = true;  // false: the root bears another name and never reports
    bool cache = true;
};

inline void RegisterTestScene(const SceneSpec& spec) {
    // The spec is captured by value because the builder runs when the scene loads, long after the
    // list returned by Scenes is gone.
    engine::SceneManager::RegisterScene(spec.name, [spec](engine::Scene&) {
        auto& root = engine::GameObject::Create(spec.reports ? spec.name : spec.name + "-unnamed");
        root.AddComponent<ZebRoot>();
        auto& controllerObject = engine::GameObject::Create("Controller");
        controllerObject.transform().SetParent(&root.transform(), false);
        auto& controller = controllerObject.AddComponent<RecordingController>();
        // Must be set before the controller wakes: Awake writes the scene name into the journal
        // and reads keepCached.
        controller.scene = spec.name;
        controller.keepCached = spec.cache;
        for (std::size_t i = 0; i < spec.canvasOrders.size(); ++i) {
            auto& canvas = engine::GameObject::Create("Canvas" + std::to_string(i));
            canvas.transform().SetParent(&root.transform(), false);
            canvas.AddComponent<engine::Canvas>().SetSortingOrder(spec.canvasOrders[i]);
        }
        if (spec.motion != Motion::None) {
            auto& content = engine::GameObject::Create("Content");
            content.transform().SetParent(&root.transform(), false);
            content.AddComponent<engine::RectTransform>();
            switch (spec.motion) {
                case Motion::Slide:
                    content.AddComponent<ZebHorizontalSlideAnimation>();
                    break;
                case Motion::Vertical:
                    content.AddComponent<ZebVerticalSlideAnimation>().m_Direction =
                        ZebDirection::FROM_TOP;
                    break;
                case Motion::Scale:
                    content.AddComponent<ZebScaleAnimation>();
                    break;
                // Ruled out by the check above; listed so that the switch names each Motion value.
                case Motion::None:
                    break;
            }
        }
    });
}

// A running engine with a manager (not yet woken when configure runs) and the test scenes.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &lines;
        for (const SceneSpec& spec : Scenes()) {
            RegisterTestScene(spec);
        }
    }
    // The members are destroyed in reverse order, lines before world. With the pointer cleared, a
    // hook that runs while the world goes down can't write to a dead list.
    void TearDown() override { journal = nullptr; }

    // Called from SetUp and not from a constructor, so an override in a derived fixture takes
    // effect.
    virtual std::vector<SceneSpec> Scenes() const {
        return {{"HomeScene", Motion::None, {0}},       {"GarageScene", Motion::Slide, {0}},
                {"CustomizeScene", Motion::Slide, {0}}, {"UpgradeScene", Motion::None, {0}},
                {"ShopScene", Motion::None, {0}},       {"SettingsPopup", Motion::Scale, {0}},
                {"RatingPopup", Motion::Scale, {0}},    {"TopScene", Motion::None, {0}},
                {"SurveyScene", Motion::None, {0}}};
    }

    // The object is inactive while the component is added, which holds back the wake step until
    // the home scene name and the caller's settings are in place. The manager pointer is set last,
    // so Controller can't be used from within configure.
    ZebSceneManager& MakeManager(const std::function<void(ZebSceneManager&)>& configure = {}) {
        auto& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        auto& made = object.AddComponent<ZebSceneManager>();
        made.m_HomeSceneName = "HomeScene";
        if (configure) {
            configure(made);
        }
        object.SetActive(true);
        manager = &made;
        return made;
    }

    // Long enough for every motion (0.4 s) and every one-frame wait to end.
    void Settle(int frames = 60) { world.Step(frames); }

    // Needs MakeManager to have run. Gives null if the scene's controller isn't a
    // RecordingController.
    RecordingController* Controller(const std::string& name) const {
        return dynamic_cast<RecordingController*>(manager->GetController(name));
    }
    // Returns one scene's hooks in journal order without the scene name: "HomeScene.OnFocus(1)"
    // becomes "OnFocus(1)". The dot is part of the match, so a scene whose name merely begins with
    // the prefix isn't picked up.
    std::vector<std::string> Hooks(const std::string& prefix) const {
        std::vector<std::string> picked;
        for (const auto& line : lines) {
            // With position 0, rfind tests only the start of the line.
            if (line.rfind(prefix + ".", 0) == 0) {
                picked.push_back(line.substr(prefix.size() + 1));
            }
        }
        return picked;
    }

    testing_support::TestWorld world;
    std::vector<std::string> lines;
    ZebSceneManager* manager = nullptr;
};

}  // namespace zeb_test
