#pragma once
// The kit's vehicle selection with the showroom: one entry per vehicle of the content settings,
// the highlighted vehicle shown on the showroom's turntable (MenuVehicleSpawner) beside a panel
// with its name, class, maker and stats, then a second step choosing its colour (or, for a
// vehicle that takes no colour, its livery), which the showroom shows at once and the run's
// selection keeps. The first entry of the second step is a random pick, made by the kit's
// colour or livery randomizer on the showroom vehicle. Back from the second step returns to
// the vehicle list.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

struct VehicleDefinition;
class MenuVehicleSpawner;

// The panel that describes one vehicle of the catalogue.
struct VehicleCatalogueUI {
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> classText;
    engine::Ref<engine::Text> manufacturerText;
    engine::Ref<Gauge> speedStat;
    engine::Ref<Gauge> accelerationStat;
    engine::Ref<Gauge> brakeStat;
    engine::Ref<Gauge> handlingStat;

    void UpdateUI(const VehicleDefinition* definition) const;
    void RemapReferences(const engine::ObjectRemap& remap);
};

class VehicleSelectScreen : public UIScreen {
public:
    engine::Ref<engine::GameObject> entryPrefab;
    engine::Ref<engine::ScrollRect> vehicleScrollView;
    VehicleCatalogueUI vehicleDefinitionUI;
    engine::Ref<engine::Button> selectButton;
    bool createLockedItemEntries = true;
    bool destroyVehicleOnClose = true;
    engine::Ref<engine::GameObject> colorEntryPrefab;
    engine::Ref<engine::ScrollRect> colorScrollView;
    engine::UIEvent<> OnSelected;

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Back() override;

    void UpdateVehicle(std::shared_ptr<VehicleDefinition> definition);
    void Select();
    void ToggleColorSelection(bool toggle);
    bool CanSelectColors() const;
    bool CanSelectLiveries() const;
    // The random first entry of the colour step: the showroom vehicle's randomizer picks, and
    // the selection keeps what it picked.
    void PickRandomLook();

    bool InColorSelect() const { return _inColorSelect; }
    const VehicleDefinition* Shown() const { return _selected.get(); }
    MenuVehicleSpawner* Spawner();
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void FillColorList();
    void ClearColorList();
    engine::GameObject* AddColorEntry(const std::string& picture, const engine::Color& tint,
                                      std::function<void()> pick);
    engine::Routine KeepRandomLook(bool livery);

    engine::Ref<MenuVehicleSpawner> _vehicleSpawner;
    std::shared_ptr<VehicleDefinition> _selected;
    bool _inColorSelect = false;
};

}  // namespace VOXA
