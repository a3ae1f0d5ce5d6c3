#pragma once
// A tab button: owns one content view, found among the tab bar's container children by name or
// made from the template "TabContent/<viewName>" the first time its tab is shown, and kept.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace engine {
class Transform;
}

namespace GameSDK::UI {

class UITabBtn : public engine::Behaviour {
public:
    std::string viewName;
    engine::Ref<engine::GameObject> cacheView;
    engine::Ref<engine::Toggle> toggle;

    void Awake() override;
    void LoadView(engine::Transform& parent);
    void Hide();
    void TabClick();
};

}  // namespace GameSDK::UI
