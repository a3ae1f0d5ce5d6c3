#pragma once
// The UI's engine facility: it knows the enabled canvases, layout controllers, selectables and
// event systems of the running engine, and once a frame (in the systems' render step) brings
// every root canvas's rectangles in step with the screen and runs the layout: content size
// fitters from the deepest up, then layout groups from the top down, widths before heights.
// Components register themselves when enabled; nothing else should call Register.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

class UISystem final : public System {
public:
    enum class Kind { Canvas, LayoutController, Selectable, EventSystem, Count };

    // The running engine's UI system: Find gives none when there is none yet, Get adds one.
    static UISystem* Find();
    static UISystem& Get();

    void OnRender() override { UpdateCanvases(); }
    void UpdateCanvases();

    // atFront puts it first (the current event system).
    void Register(Kind kind, Component& component, bool atFront = false);
    void Unregister(Kind kind, const Component& component);
    // Live registered components of a kind, in registration order.
    std::vector<Component*> Registered(Kind kind);

private:
    std::vector<Ref<Component>> lists_[static_cast<int>(Kind::Count)];
    bool updating_ = false;
};

}  // namespace engine
