#pragma once
// A tab bar: a toggle group whose tab buttons each own one content view, shown one at a time
// inside containView. Views are made when their tab is first shown and kept (only hidden)
// until the screen goes. OnTabChanged tells which view's content now shows.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"
#include "game/Scripts/Common/IUITabContentDelegate.h"
#include "game/Scripts/Common/UITabBtn.h"

namespace GameSDK::UI {

class UITabController : public engine::ToggleGroup {
public:
    engine::Ref<engine::RectTransform> containView;
    int defaultTab = 0;
    std::vector<engine::Ref<UITabBtn>> toggles;
    engine::UIEvent<IUITabContentDelegate*> OnTabChanged;
    bool autoLoad = true;

    UITabBtn* SelectedTabBtn() const { return _selectedTabBtn.get(); }
    IUITabContentDelegate* SelectedTabContent() const { return _selectedTabContent.get(); }
    // -1 before a view has shown.
    int SelectedTabBtnIndex() const;

    void Awake() override;
    void Start() override;

    void LoadToggles();
    void SetupToggles();
    void SelectTab(int tabIndex);
    // Sets the bar up again: after tabs were added or removed, or when a screen comes back.
    void ReloadData();
    void OnToggleChanged(bool value);
    void OnToggleSound(bool value);
    void ShowViewForBtn(UITabBtn& tab);

private:
    struct Listening {
        engine::Ref<engine::Toggle> toggle;
        engine::ListenerId id;
    };
    engine::Ref<UITabBtn> _selectedTabBtn;
    engine::Ref<IUITabContentDelegate> _selectedTabContent;
    std::vector<Listening> listening_;
    bool loaded_ = false;
};

}  // namespace GameSDK::UI
