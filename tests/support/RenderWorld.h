#pragma once
// A test world with a render system over a recording back end and helpers to place cameras
// and cube renderers in one line each.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/RecordingBackend.h"
#include "support/TestWorld.h"

namespace test {

class RenderWorld {
public:
    RenderWorld() {
        engine::Screen::SetResolution(800, 600, false);
        auto backend = std::make_unique<RecordingBackend>();
        recorder_ = backend.get();
        render_ =
            &world_.engine().AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
    }

    testing_support::TestWorld& world() { return world_; }
    engine::RenderSystem& render() { return *render_; }
    RecordingBackend& recorder() { return *recorder_; }
    void Step(int frames = 1) { world_.Step(frames); }
    // Renders one frame with the record cleared first.
    void Frame() {
        recorder_->views.clear();
        world_.Step();
    }

    // A camera at position looking along +Z unless told where to look.
    engine::Camera& AddCamera(const engine::Vector3& position = engine::Vector3{0.0f},
                              const std::string& name = "Camera") {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }

    // A unit cube at position, drawn with a material of the given name and shader.
    engine::MeshRenderer& AddCube(const engine::Vector3& position, const std::string& name = "Cube",
                                  const char* shader = "Lit") {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>(CubeMesh(name));
        return object.AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Material>(shader, name));
    }

    static std::shared_ptr<engine::Mesh> CubeMesh(const std::string& name) {
        engine::MeshBuilder builder;
        builder.AddBox(engine::Vector3{0.0f}, engine::Vector3{1.0f});
        return builder.Build(name);
    }

    const RecordedView& LastView() const { return recorder_->views.back(); }

private:
    testing_support::TestWorld world_;
    RecordingBackend* recorder_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
};

}  // namespace test
