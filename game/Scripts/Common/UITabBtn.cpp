/*
 * Finds or builds the content view behind a tab button and plays the button's click sound.
 * LoadView fills cacheView once, and Hide and later loads work from that reference; making the
 * view visible is left to the caller. Awake fetches the toggle that TabClick checks and hooks
 * TabClick to the CustomToggle when there is one.
 */
#include "game/Scripts/Common/UITabBtn.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Common/CustomToggle.h"
#include "game/Scripts/Common/UISounds.h"

namespace GameSDK::UI {

void UITabBtn::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (auto* custom = GetComponent<CustomToggle>()) {
        const engine::Ref<UITabBtn> self(this);
        custom->onClick.AddListener([self] {
            if (self) {
                self->TabClick();
            }
        });
    }
}

void UITabBtn::LoadView(engine::Transform& parent) {
    if (viewName.empty()) {
        engine::Log::Warning("Ban chua dat viewName cho tabBtn: " + gameObject().name());
        return;
    }
    if (cacheView) {
        return;
    }
    engine::GameObject* view = nullptr;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.GetChild(i).gameObject().name() == viewName) {
            view = &parent.GetChild(i).gameObject();
            break;
        }
    }
    if (!view) {
        engine::GameObject* prefab = engine::Resources::LoadTemplate("TabContent/" + viewName);
        if (!prefab) {
            // cacheView stays empty here, so the next LoadView call tries again.
            return;
        }
        engine::InstantiateOptions options;
        options.parent = &parent;
        options.worldPositionStays = false;
        view = &engine::Instantiate(*prefab, options);
        view->transform().SetLocalPosition(engine::Vector3{});
    }
    cacheView = view;
    // The new name replaces viewName on the object, so from here on the view is reached through
    // cacheView and not by another name search.
    view->SetName(gameObject().name() + "_content");
}

void UITabBtn::Hide() {
    if (cacheView) {
        cacheView->SetActive(false);
    }
}

void UITabBtn::TabClick() {
    if (toggle && toggle->isOn()) {
        return;
    }
    UISounds::PlayButtonClick();
}

}  // namespace GameSDK::UI
