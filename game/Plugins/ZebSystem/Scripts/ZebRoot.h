#pragma once
// The component on the root object of every screen or popup scene. The root bears the scene's
// name (the key of its load) and reports its load at its wake step, when a navigation manager
// exists; it lists the scene's cameras, which the manager layers.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "game/Plugins/ZebSystem/Scripts/ZebCameraPort.h"

class ZebRoot : public engine::Behaviour {
public:
    bool PreventLoadCallBack() const { return m_PreventLoadCallBack; }
    void SetPreventLoadCallBack(bool prevent) { m_PreventLoadCallBack = prevent; }

    std::vector<engine::Ref<IZebCamera>>& cameras() { return m_Cameras; }
    engine::Ref<engine::EventSystem>& eventSystem() { return m_EventSystem; }

    bool isClearFlag = true;
    // The clear flags each listed camera had when the scene woke, given back at layer 0.
    std::map<const IZebCamera*, ZebClearFlags> AllCameraClearFlags;

    void Awake() override;

private:
    bool m_PreventLoadCallBack = false;
    std::vector<engine::Ref<IZebCamera>> m_Cameras;
    engine::Ref<engine::EventSystem> m_EventSystem;
};
