#pragma once
// The kit's track selection: one entry per track of the content settings (locked ones shown
// with their lock, or left out), a panel describing the highlighted track, and the choice of
// an unlocked track handed to the run's selection. Opening highlights the track chosen last,
// or the first.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

struct TrackDefinition;

// The panel that describes one track.
struct TrackDefinitionUI {
    engine::Ref<engine::Image> photo;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countryText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> lengthText;
    engine::Ref<engine::Text> bestLapText;
    engine::Ref<engine::GameObject> locked;

    void UpdateUI(const TrackDefinition* definition) const;
    void RemapReferences(const engine::ObjectRemap& remap);
};

class TrackSelectScreen : public UIScreen {
public:
    engine::Ref<engine::GameObject> entryPrefab;
    engine::Ref<engine::ScrollRect> scrollView;
    TrackDefinitionUI trackDefinitionUI;
    engine::Ref<engine::Button> selectButton;
    bool createLockedItemEntries = true;
    engine::UIEvent<> OnSelected;

    void Initialize() override;
    void Open() override;
    void Close() override;
    void UpdateTrack(std::shared_ptr<TrackDefinition> definition);
    void Select();
    const TrackDefinition* Shown() const { return _selected.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<TrackDefinition> _selected;
};

}  // namespace VOXA
