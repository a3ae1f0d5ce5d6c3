/*
 * Runs the engine with or without a window, loads the wanted templates, and plays a scene in which
 * a Test component shows one level while a camera trails a moving rider. RunLevelPreview loads
 * every template before it builds Preview, whose Show hands the chosen one to the level display,
 * the dressing and the rider's line. The level numbers and the loaded templates keep one order, so
 * a single index selects from both. Preview lets go of its templates before the resources are
 * cleared at the end.
 */
#include "tools/level_builder/LevelPreview.h"

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/LevelDressing.h"
#include "game/Art/TrackScenery.h"
#include "game/Scenes/LevelBuilder/CameraFollow.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scenes/LevelBuilder/Test.h"
#include "tools/level_builder/PreviewDriver.h"

namespace {

constexpr int kHeadlessFrames = 60;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Builds the scene objects and keeps plain pointers to their components, so it is usable only
// while those objects live. The constructor ends with Show(0), which needs all three pointers set
// and reads the first template: at least one level is required.
class Preview {
public:
    Preview(const LevelPreviewOptions& options, std::vector<std::shared_ptr<LevelTemplate>> data,
            std::ostream& out)
        : data_(std::move(data)), out_(out) {
        game::ApplyOutdoorAtmosphere(engine::RenderSettings::current());
        engine::GameObject& stage = engine::GameObject::Create("Preview");
        test_ = &stage.AddComponent<Test>();
        for (std::size_t i = 0; i < data_.size(); ++i) {
            const std::string path = LevelLibrary::ResourcePath(options.levels[i]);
            if (engine::GameObject* source = engine::Resources::LoadTemplate(path)) {
                test_->templates.emplace_back(*source);
            }
            test_->skybox.push_back(game::MakeGradientSky());
        }
        engine::GameObject& rider = engine::GameObject::Create("PreviewRider");
        driver_ = &rider.AddComponent<PreviewDriver>();
        engine::GameObject& eye = engine::GameObject::Create("PreviewCamera");
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetFarClipPlane(3000.0f);
        eye.transform().SetRotation(engine::Quat::Euler(28.0f, 0.0f, 0.0f));
        follow_ = &eye.AddComponent<CameraFollow>();
        follow_->offset = {0.0f, 22.0f, -38.0f};
        follow_->SetTarget(rider.transform());
        Show(0);
    }

    void Step(const engine::Keyboard* keyboard) {
        if (keyboard == nullptr || data_.size() < 2) {
            return;
        }
        const int count = static_cast<int>(data_.size());
        if (keyboard->key(engine::Key::RightArrow).wasPressedThisFrame) {
            Show((test_->index + 1) % count);
        } else if (keyboard->key(engine::Key::LeftArrow).wasPressedThisFrame) {
            // Adding count first keeps the remainder from going negative: with 3 levels, Left at
            // index 0 gives (0 + 3 - 1) % 3 = 2, the last level.
            Show((test_->index + count - 1) % count);
        }
    }

private:
    void Show(int index) {
        test_->index = index;
        test_->OnChange();
        const LevelTemplate& level = *data_[static_cast<std::size_t>(index)];
        if (engine::GameObject* shown = test_->shown()) {
            game::DressLevel(*shown, level);
        }
        // Only the first route is used. A level without routes gives an empty line, and the driver
        // then stays where it is.
        std::vector<engine::Vector3> line;
        if (!level.aiRoutes.empty()) {
            for (const TemplateAINode& node : level.aiRoutes.front().nodes) {
                line.push_back(node.position);
            }
        }
        // SetLine puts the rider on the first point at once, so it must run before the camera is
        // placed behind the rider below.
        driver_->SetLine(std::move(line));
        // The camera starts where it should be, and eases from there.
        follow_->isFollowing = true;
        follow_->FixedUpdate();
        follow_->isFollowing = false;
        out_ << "Previewing Level_" << level.level << ": " << level.name << "\n";
    }

    std::vector<std::shared_ptr<LevelTemplate>> data_;
    std::ostream& out_;
    Test* test_ = nullptr;
    PreviewDriver* driver_ = nullptr;
    CameraFollow* follow_ = nullptr;
};

}  // namespace

int RunLevelPreview(const LevelPreviewOptions& options, std::ostream& out, std::ostream& err) {
    // Declared before the engine and so destroyed after it: the render system, which takes over
    // the backend, goes while the window still exists.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RenderBackend> backend;
    if (!options.headless) {
        std::string why;
        engine::WindowSettings settings;
        settings.title = "Level preview";
        window = engine::Window::Open(settings, &why);
        if (window) {
            backend = engine::CreateGlRenderBackend({}, &why);
        }
        if (!window || !backend) {
            err << "level_builder: no window (" << why
                << "); the preview needs a display (--headless runs it without one)\n";
            return 1;
        }
    }

    engine::EngineSettings engineSettings;
    // Only a windowed run gets the real clock; the headless loop passes a fixed length to each
    // step instead.
    if (window) {
        engineSettings.clock = std::make_shared<engine::RealClock>();
    }
    engine::Engine engine(engineSettings);
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    if (backend) {
        engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
    } else {
        engine.AddSystem(std::make_unique<engine::RenderSystem>());
    }

    LevelLibrary::RegisterFolder(options.folder);
    std::vector<std::shared_ptr<LevelTemplate>> data;
    for (const int level : options.levels) {
        auto found = engine::Resources::Load<LevelTemplate>(LevelLibrary::ResourcePath(level));
        if (!found) {
            err << "level_builder: level " << level << " is not in " << options.folder << "\n";
            engine::Resources::Clear();
            return 1;
        }
        data.push_back(std::move(found));
    }

    int frames = 0;
    {
        // The inner block ends Preview, and with it the shared hold on the templates, before
        // Resources::Clear runs.
        Preview preview(options, std::move(data), out);
        if (!window) {
            // A count of 0 becomes 60 steps of 1/60 s, one simulated second; 90 would run for 1.5
            // seconds. Preview::Step is not called here, so the first level stays up.
            const int limit = options.frames > 0 ? options.frames : kHeadlessFrames;
            for (; frames < limit; ++frames) {
                engine.Step(kFrameSeconds, 1);
            }
        } else {
            engine::FramePacer pacer(60);
            // Events are pumped before the limit is tested, so closing the window ends the loop
            // without another frame. A limit of 0 never stops it.
            while (window->PumpEvents() && (options.frames == 0 || frames < options.frames)) {
                preview.Step(input.keyboard());
                engine.Frame();
                window->SwapBuffers();
                ++frames;
                pacer.Wait();
            }
        }
    }
    engine::Resources::Clear();
    out << "Previewed " << frames << " frames\n";
    return 0;
}
