#pragma once
// Compatibility with the older camera-drawn UI (UIType::LegacyUI): sizes the panel of a scene
// drawn that way to the whole screen. The panel is found on the object by its type name and
// its properties are set by name through ZebReflection; its wake step does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ZebFullscreenUIPanel : public engine::Behaviour {
public:
    // The older UI's clipping mode that keeps widgets inside the region without cutting them.
    static constexpr int ConstrainButDontClip = 2;
    // The type name the panel component is known by.
    static constexpr const char* kPanelTypeName = "UIPanel";

    engine::Ref<engine::Component> m_UIPanel;

    // False when the object has no such panel or it takes none of the properties.
    bool ResizePanel();
};
