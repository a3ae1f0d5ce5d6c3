/*
 * Runs a two-step choice on one screen: first a vehicle, then a colour or livery for it.
 * Initialize fills the vehicle list once, while the colour list is rebuilt each time Select moves
 * on to the second step. _selected is the vehicle on show, _inColorSelect tells which step is
 * active, and Select and Back both act according to it. Previews go through the
 * MenuVehicleSpawner, whose vehicle instance is also what decides whether colours or liveries are
 * offered.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleSelectScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MenuVehicleSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/VehicleColorRandomizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/VehicleLiveryRandomizer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SelectionItemEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleManufacturer.h"

namespace VOXA {

using Helpers::GeneralHelper;

// Without a definition the widgets keep what they showed before. A missing class or manufacturer
// blanks its label, so the previous vehicle's text does not linger, and widgets that are not
// assigned are skipped.
void VehicleCatalogueUI::UpdateUI(const VehicleDefinition* definition) const {
    if (definition == nullptr) {
        return;
    }
    auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (engine::Text* label = text.get()) {
            label->SetText(value);
        }
    };
    auto stat = [](const engine::Ref<Gauge>& gauge, int value) {
        if (Gauge* g = gauge.get()) {
            g->SetValue(static_cast<float>(value));
        }
    };
    set(nameText, definition->objectName);
    set(descriptionText, definition->description);
    set(classText,
        definition->vehicleClass ? definition->vehicleClass->displayName : std::string());
    set(manufacturerText,
        definition->manufacturer ? definition->manufacturer->displayName : std::string());
    stat(speedStat, definition->defaultStats.speed);
    stat(accelerationStat, definition->defaultStats.acceleration);
    stat(brakeStat, definition->defaultStats.braking);
    stat(handlingStat, definition->defaultStats.handling);
}

void VehicleCatalogueUI::RemapReferences(const engine::ObjectRemap& remap) {
    nameText = remap.Remap(nameText);
    descriptionText = remap.Remap(descriptionText);
    classText = remap.Remap(classText);
    manufacturerText = remap.Remap(manufacturerText);
    speedStat = remap.Remap(speedStat);
    accelerationStat = remap.Remap(accelerationStat);
    brakeStat = remap.Remap(brakeStat);
    handlingStat = remap.Remap(handlingStat);
}

// Looks the spawner up on first need and keeps it; when the kept reference is empty, the next call
// searches again. The result can be null.
MenuVehicleSpawner* VehicleSelectScreen::Spawner() {
    if (!_vehicleSpawner) {
        if (MenuVehicleSpawner* found = engine::FindObjectOfType<MenuVehicleSpawner>()) {
            _vehicleSpawner = *found;
        }
    }
    return _vehicleSpawner.get();
}

void VehicleSelectScreen::Initialize() {
    const VOXACore* core = VOXACore::Instance();
    engine::ScrollRect* list = vehicleScrollView.get();
    const engine::GameObject* entryTemplate = entryPrefab.get();
    if (core != nullptr && list != nullptr && list->content() != nullptr &&
        entryTemplate != nullptr) {
        const engine::Ref<VehicleSelectScreen> self(*this);
        const bool mobile = GeneralHelper::IsMobilePlatform();
        for (const auto& vehicle : core->ContentSettings().vehicles) {
            // Locked vehicles get an entry only when createLockedItemEntries is set. Select still
            // refuses them, so such an entry can only preview its vehicle.
            if (!vehicle || (!vehicle->IsUnlocked() && !createLockedItemEntries)) {
                continue;
            }
            engine::GameObject& made =
                engine::Instantiate(*entryTemplate, &list->content()->transform());
            made.SetActive(true);
            auto* entry = made.GetComponent<SelectionItemEntry>();
            if (entry == nullptr) {
                continue;
            }
            auto show = [self, vehicle] {
                if (VehicleSelectScreen* screen = self.get()) {
                    screen->UpdateVehicle(vehicle);
                }
            };
            // On a phone a click shows the vehicle and Select is left to the select button.
            // Elsewhere the show callback previews the vehicle and a click calls Select, which
            // acts on whatever vehicle is in _selected.
            auto click = [self, vehicle, mobile] {
                if (VehicleSelectScreen* screen = self.get()) {
                    if (mobile) {
                        screen->UpdateVehicle(vehicle);
                    } else {
                        screen->Select();
                    }
                }
            };
            entry->Setup(vehicle->objectName, vehicle->previewPhoto, engine::Color::white,
                         !vehicle->IsUnlocked(), mobile ? std::function<void()>() : show, click);
        }
    }
    if (engine::Button* button = selectButton.get()) {
        const engine::Ref<VehicleSelectScreen> self(*this);
        button->onClick.AddListener([self] {
            if (VehicleSelectScreen* screen = self.get()) {
                screen->Select();
            }
        });
    }
    // Runs even when the vehicle list could not be built, so the canvas group is set up in every
    // case.
    UIScreen::Initialize();
}

void VehicleSelectScreen::Open() {
    UIScreen::Open();
    // Each opening starts at the vehicle list, on the vehicle stored in the runtime data.
    ToggleColorSelection(false);
}

void VehicleSelectScreen::Close() {
    UIScreen::Close();
    // UpdateVehicle ignores a definition equal to _selected. Without this reset, reopening on the
    // same vehicle would not spawn it again after it is destroyed below.
    _selected = nullptr;
    if (destroyVehicleOnClose) {
        if (MenuVehicleSpawner* spawner = Spawner()) {
            spawner->DestroyActiveVehicle();
        }
    }
}

void VehicleSelectScreen::Back() {
    // In the colour step the first Back returns to the vehicles; only the next one leaves the
    // screen.
    if (_inColorSelect) {
        ToggleColorSelection(false);
        return;
    }
    UIScreen::Back();
}

// Shows one list, hides the other and moves the selection to the entry that matches the current
// state. If either list is missing nothing changes, _inColorSelect included.
void VehicleSelectScreen::ToggleColorSelection(bool toggle) {
    engine::ScrollRect* vehicles = vehicleScrollView.get();
    engine::ScrollRect* colors = colorScrollView.get();
    if (vehicles == nullptr || colors == nullptr) {
        return;
    }
    vehicles->gameObject().SetActive(!toggle);
    colors->gameObject().SetActive(toggle);
    if (toggle) {
        int index = 0;
        if (MenuVehicleSpawner* spawner = Spawner()) {
            if (const engine::GameObject* shown = spawner->VehicleInstance()) {
                // A vehicle that takes colours is matched by its colour index, any other by its
                // livery index, the same preference that FillColorList follows.
                index = GeneralHelper::CanApplyColor(*shown)
                            ? GeneralHelper::GetVehicleColorIndex(*shown, 0)
                            : GeneralHelper::GetLiveryIndex(*shown);
            }
        }
        // The random pick stands first.
        StartCoroutine(Extensions::UIExtensions::SelectChild(colorScrollView, index + 1));
    } else {
        const VOXACore* core = VOXACore::Instance();
        if (core != nullptr && !core->ContentSettings().vehicles.empty()) {
            const auto& all = core->ContentSettings().vehicles;
            const auto found =
                std::find(all.begin(), all.end(), VOXACore::runtimeData.SelectedVehicle);
            // A stored vehicle that is not in the catalogue, or none stored yet, falls back to the
            // first one.
            const int index = found == all.end() ? 0 : static_cast<int>(found - all.begin());
            // On return from the colour step this is normally the vehicle already on show, so
            // UpdateVehicle returns at once and the vehicle is not spawned anew.
            UpdateVehicle(all[static_cast<std::size_t>(index)]);
            StartCoroutine(Extensions::UIExtensions::SelectChild(vehicleScrollView, index));
        }
        ClearColorList();
    }
    _inColorSelect = toggle;
}

// Definitions are compared by pointer, so hovering over the same entry again does not spawn the
// vehicle a second time.
void VehicleSelectScreen::UpdateVehicle(std::shared_ptr<VehicleDefinition> definition) {
    if (definition == _selected) {
        return;
    }
    _selected = std::move(definition);
    vehicleDefinitionUI.UpdateUI(_selected.get());
    if (MenuVehicleSpawner* spawner = Spawner()) {
        spawner->Spawn(_selected);
    }
}

// Reads the kept spawner without searching for it, so Spawner has to be called first. A true
// result also guarantees that the core settings, the colour list and the shown vehicle exist,
// which FillColorList relies on.
bool VehicleSelectScreen::CanSelectColors() const {
    const MenuVehicleSpawner* spawner = _vehicleSpawner.get();
    const engine::GameObject* shown = spawner ? spawner->VehicleInstance() : nullptr;
    const VOXACore* core = VOXACore::Instance();
    const ColorList* colors = core ? core->VehicleSettings().vehicleColorList.get() : nullptr;
    return shown != nullptr && GeneralHelper::CanApplyColor(*shown) && colors != nullptr &&
           !colors->colors.empty();
}

bool VehicleSelectScreen::CanSelectLiveries() const {
    const MenuVehicleSpawner* spawner = _vehicleSpawner.get();
    const engine::GameObject* shown = spawner ? spawner->VehicleInstance() : nullptr;
    if (shown == nullptr) {
        return false;
    }
    const auto liveries = GeneralHelper::GetVehicleLiveries(*shown);
    return liveries != nullptr && !liveries->liveries.empty();
}

// Serves both steps. The first call stores the vehicle and opens the colour list if there is
// anything to pick from; the call made from that list raises OnSelected. A vehicle with neither
// colours nor liveries raises OnSelected on the first call.
void VehicleSelectScreen::Select() {
    if (!_selected || !_selected->IsUnlocked()) {
        return;
    }
    if (_inColorSelect) {
        OnSelected.Invoke();
        return;
    }
    VOXACore::runtimeData.SelectedVehicle = _selected;
    SaveData::Instance().playerData.selectedVehicleID = _selected->ID();
    // Called only to fill _vehicleSpawner, which the two checks below read directly.
    Spawner();
    if (CanSelectColors() || CanSelectLiveries()) {
        // The entries have to be there before the toggle, which selects one of them by index.
        FillColorList();
        ToggleColorSelection(true);
    } else {
        OnSelected.Invoke();
    }
}

// Adds one entry whose pick callback applies a look. On a phone a click runs pick; elsewhere pick
// is the entry's first callback and a click calls Select to confirm. Returns null when the list,
// its content or the template is missing.
engine::GameObject* VehicleSelectScreen::AddColorEntry(const std::string& picture,
                                                       const engine::Color& tint,
                                                       std::function<void()> pick) {
    engine::ScrollRect* list = colorScrollView.get();
    const engine::GameObject* entryTemplate = colorEntryPrefab.get();
    if (list == nullptr || list->content() == nullptr || entryTemplate == nullptr) {
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*entryTemplate, &list->content()->transform());
    made.SetActive(true);
    if (auto* entry = made.GetComponent<SelectionItemEntry>()) {
        const engine::Ref<VehicleSelectScreen> self(*this);
        const bool mobile = GeneralHelper::IsMobilePlatform();
        auto click = [self, pick, mobile] {
            if (mobile) {
                pick();
            } else if (VehicleSelectScreen* screen = self.get()) {
                screen->Select();
            }
        };
        entry->Setup(std::string(), picture, tint, false, mobile ? std::function<void()>() : pick,
                     mobile ? pick : click);
    }
    return &made;
}

// Rebuilds the list as the random entry followed by either the colours or the liveries, never
// both: colours win when the vehicle takes them.
void VehicleSelectScreen::FillColorList() {
    ClearColorList();
    MenuVehicleSpawner* spawner = Spawner();
    if (spawner == nullptr) {
        return;
    }
    const engine::Ref<VehicleSelectScreen> self(*this);
    const engine::Ref<MenuVehicleSpawner> showroom(*spawner);
    if (engine::GameObject* random = AddColorEntry(std::string(), engine::Color::gray, [self] {
            if (VehicleSelectScreen* screen = self.get()) {
                screen->PickRandomLook();
            }
        })) {
        if (auto* entry = random->GetComponent<SelectionItemEntry>(); entry && entry->text) {
            entry->text->SetText("?");
        }
    }
    if (CanSelectColors()) {
        const VOXACore* core = VOXACore::Instance();
        for (const engine::Color& color : core->VehicleSettings().vehicleColorList->colors) {
            AddColorEntry(std::string(), color, [showroom, color] {
                if (MenuVehicleSpawner* s = showroom.get()) {
                    s->UpdateColor(color);
                }
            });
        }
        return;
    }
    // Select fills the list only after one of the two checks has passed. With colours ruled out
    // above, the vehicle and its liveries are therefore known to exist.
    const auto liveries = GeneralHelper::GetVehicleLiveries(*spawner->VehicleInstance());
    for (const LiveryData& livery : liveries->liveries) {
        // Copied so that the callback keeps its own string and does not refer into the livery
        // list.
        const std::string texture = livery.texture;
        AddColorEntry(livery.preview,
                      livery.preview.empty() ? livery.previewColor : engine::Color::white,
                      [showroom, texture] {
                          if (MenuVehicleSpawner* s = showroom.get()) {
                              s->UpdateLivery(texture);
                          }
                      });
    }
}

void VehicleSelectScreen::ClearColorList() {
    engine::ScrollRect* list = colorScrollView.get();
    engine::RectTransform* content = list ? list->content() : nullptr;
    if (content == nullptr) {
        return;
    }
    // Runs backwards because each child leaves the parent inside the loop. With three children it
    // takes 2, 1 and 0; counting up would skip the child that moves into the freed place.
    for (int i = content->transform().childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = content->transform().GetChild(i).gameObject();
        // Gone from the list at once, so that a refill counts from the start.
        child.transform().SetParent(nullptr);
        engine::Destroy(child);
    }
}

void VehicleSelectScreen::PickRandomLook() {
    MenuVehicleSpawner* spawner = Spawner();
    engine::GameObject* shown = spawner ? spawner->VehicleInstance() : nullptr;
    if (shown == nullptr) {
        return;
    }
    // Follows the rule of FillColorList, so the random pick draws from the same kind of look that
    // the list offers.
    const bool livery = !CanSelectColors();
    if (livery) {
        shown->AddComponent<VehicleLiveryRandomizer>();
    } else {
        shown->AddComponent<VehicleColorRandomizer>();
    }
    StartCoroutine(KeepRandomLook(livery));
}

// Reads back the look the randomizer chose and passes it to the spawner through the same calls
// that a hand-picked entry makes.
engine::Routine VehicleSelectScreen::KeepRandomLook(bool livery) {
    // The randomizer paints when it starts, at the next frame.
    co_await engine::NextFrame{};
    // Fetched again after the wait, since the screen may have closed or changed the vehicle during
    // that frame.
    MenuVehicleSpawner* spawner = _vehicleSpawner.get();
    const engine::GameObject* shown = spawner ? spawner->VehicleInstance() : nullptr;
    if (shown == nullptr) {
        co_return;
    }
    if (livery) {
        const auto liveries = GeneralHelper::GetVehicleLiveries(*shown);
        const int index = GeneralHelper::GetLiveryIndex(*shown);
        // With four liveries only indexes 0 to 3 pass; for any other the spawner is not told.
        if (liveries && index >= 0 && index < static_cast<int>(liveries->liveries.size())) {
            spawner->UpdateLivery(liveries->liveries[static_cast<std::size_t>(index)].texture);
        }
    } else {
        spawner->UpdateColor(GeneralHelper::GetColor(*shown, 0));
    }
}

void VehicleSelectScreen::RemapReferences(const engine::ObjectRemap& remap) {
    // The base class remaps its own references. vehicleDefinitionUI likewise holds several and
    // needs the explicit call below.
    UIScreen::RemapReferences(remap);
    entryPrefab = remap.Remap(entryPrefab);
    vehicleScrollView = remap.Remap(vehicleScrollView);
    vehicleDefinitionUI.RemapReferences(remap);
    selectButton = remap.Remap(selectButton);
    colorEntryPrefab = remap.Remap(colorEntryPrefab);
    colorScrollView = remap.Remap(colorScrollView);
    _vehicleSpawner = remap.Remap(_vehicleSpawner);
}

}  // namespace VOXA
