/*
 * Binds the button on the same object, once, to a click that passes the stored id to the demo
 * manager.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoLoaderButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoManager.h"

namespace VOXA {

void DemoLoaderButton::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr || _bound) {
        return;
    }
    _bound = true;
    // The listener captures a Ref instead of this, so a click after the component's destruction
    // does nothing.
    const engine::Ref<DemoLoaderButton> self(*this);
    button->onClick.AddListener([self] {
        if (const DemoLoaderButton* loader = self.get()) {
            loader->Load();
        }
    });
}

void DemoLoaderButton::Load() const {
    if (DemoManager* manager = DemoManager::Instance()) {
        manager->LoadDemo(id);
    }
}

}  // namespace VOXA
