/*
 * Finds a panel by its registered type name, remembers it, and sets its clipping mode and region
 * by property name, so no panel type is needed at compile time.
 */
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebFullscreenUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebReflection.h"

bool ZebFullscreenUIPanel::ResizePanel() {
    if (!m_UIPanel) {
        // The first match wins; a panel type that was not named through ZebReflection::NameType is
        // never found.
        for (engine::Component* component : gameObject().GetComponents<engine::Component>()) {
            if (ZebReflection::TypeNameOf(*component) == kPanelTypeName) {
                m_UIPanel = *component;
                break;
            }
        }
    }
    engine::Component* panel = m_UIPanel.get();
    if (panel == nullptr) {
        return false;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The region is centred on the panel: (centre x, centre y, width, height).
    const bool clipped = ZebReflection::SetPropValue(*panel, "clipping", ConstrainButDontClip);
    // Both properties are tried even if the first fails. A 1920 by 1080 screen gives (0, 0, 1920,
    // 1080), and the setter must be registered for exactly engine::Vector4.
    const bool sized = ZebReflection::SetPropValue(*panel, "baseClipRegion",
                                                   engine::Vector4{0.0f, 0.0f, width, height});
    return clipped && sized;
}
