#pragma once
// Rendering as an engine system: keeps the enabled cameras, renderers and lights, and in the
// frame's render step draws every enabled camera (target-texture cameras first, then by depth)
// through its back end. The front end does the work both back ends share: frustum and layer
// culling (which sets Renderer::isVisible), OnWillRenderObject, material slots, sorting, the
// sun's shadow volume and the lights. With no back end given it uses the null one.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Material;
class Renderer;

class RenderSystem final : public System {
public:
    RenderSystem();
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    void OnRender() override;
    // One camera now (Camera::Render); may be called from inside another camera's
    // OnWillRenderObject (mirrors).
    void RenderCamera(Camera& camera);

    RenderBackend& backend() { return *backend_; }
    RenderSettings& settings() { return settings_; }
    // Draws the UI's canvases at the end of each frame.
    const CanvasRenderer& canvasRenderer() const { return canvases_; }
    // What the last OnRender drew, every camera together.
    const RenderStats& lastFrameStats() const { return lastStats_; }

    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* currentCamera() const { return cameraStack_.empty() ? nullptr : cameraStack_.back(); }
    int rendererCount() const { return static_cast<int>(renderers_.size()); }

    // The material a renderer without any draws with, one per shader name.
    const std::shared_ptr<Material>& DefaultMaterial(const char* shaderName);

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);

private:
    template <class T>
    static void Add(std::vector<T*>& list, T& item);
    template <class T>
    static void RemoveKeepingOrder(std::vector<T*>& list, T& item);
    void RenderOne(Camera& camera, RenderStats& stats);

    std::unique_ptr<RenderBackend> backend_;
    RenderSettings settings_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cameraStack_;
    std::vector<std::pair<std::string, std::shared_ptr<Material>>> defaults_;
    CanvasRenderer canvases_;
    RenderStats frameStats_;
    RenderStats lastStats_;
    bool inFrame_ = false;
    bool installedMeasure_ = false;
};

}  // namespace engine
