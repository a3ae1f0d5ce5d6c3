#pragma once
// The kit's demo hub: the demo manager's demos as entries on two tab pages (demos and
// showcases), each entry loading its demo.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Tab.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class DemoHubScreen : public UIScreen {
public:
    engine::Ref<engine::GameObject> entryPrefab;
    // A placeholder appended to the demo list, when set.
    engine::Ref<engine::GameObject> entryPrefabDummy;
    engine::Ref<engine::ScrollRect> demoScrollView;
    engine::Ref<engine::ScrollRect> showcaseScrollView;
    engine::Ref<Tab> demoTab;
    engine::Ref<Tab> showcaseTab;

    void Initialize() override;
    // A copy of the entry template in the showcase or the demo list, loading the demo.
    engine::GameObject* CreateEntry(const DemoManager::DemoDefinition& demo, bool isShowcase);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
