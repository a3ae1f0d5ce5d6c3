/*
 * Shows one level and its status on a tile and hands taps to the screen. SetData stores the level
 * and status, then refreshes icons and texts; a tap goes through OnClick to the callback, which
 * the owner must set.
 */
#include "game/Scenes/TrackSelectionScene/TrackItem.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* shown = object.get()) {
        shown->SetActive(show);
    }
}
}  // namespace

void TrackItem::Awake() {
    if (UIButton* tile = button.get()) {
        tile->onClick.AddListener([this] { OnClick(); });
    }
    // Gives the tile a defined look, locked by default, before any SetData.
    ShowStatus();
}

void TrackItem::ShowStatus() {
    // Everything is switched off first because tiles are reused: each case then only turns on its
    // own parts, and nothing is left from the previous status. Completed and Locked share the dark
    // mask.
    for (const auto* object :
         {&availableIcon, &lockedIcon, &completedMask, &completedIcon, &activeBorder}) {
        Show(*object, false);
    }
    switch (_status) {
        case TrackStatus::Completed:
            Show(completedMask, true);
            Show(completedIcon, true);
            break;
        case TrackStatus::Unlocked:
            Show(availableIcon, true);
            Show(activeBorder, true);
            engine::Log::Info("TrackItem: " + gameObject().name());
            break;
        case TrackStatus::Locked:
            Show(completedMask, true);
            Show(lockedIcon, true);
            break;
    }
    if (engine::Image* lock = lockedImage.get()) {
        lock->gameObject().SetActive(_status == TrackStatus::Locked);
    }
}

void TrackItem::SetData(std::shared_ptr<const Data::Model::Level> level, TrackStatus status,
                        int currentPR, bool isLast) {
    // Sharing ownership keeps the level alive for as long as the tile can pass it to the callback.
    _level = std::move(level);
    _status = status;
    _currentPowerRate = currentPR;
    ShowStatus();
    // Without a level the status is still shown, but the texts keep their earlier content and
    // OnClick does nothing.
    if (_level == nullptr) {
        return;
    }
    if (engine::Text* name = levelText.get()) {
        name->SetText(_level->Name());
    }
    if (engine::Text* reward = rewardText.get()) {
        reward->SetText(std::to_string(_level->Top1));
    }
    if (engine::Text* power = powerReqText.get()) {
        engine::Transform* holder = power->transform().parent();
        const bool required = _level->RequirePower > 0;
        if (required) {
            power->SetText(std::to_string(_level->RequirePower));
            // With 120 required, a rate of 119 shows red and 120 already shows green.
            power->SetColor(currentPR < _level->RequirePower ? kPowerShort : kPowerEnough);
        }
        if (holder != nullptr) {
            // The whole holder is hidden when no power is required, so this text needs a parent of
            // its own inside the tile.
            holder->gameObject().SetActive(required);
        }
    }
    if (engine::Image* picture = bg.get(); picture && !_level->Icon().empty()) {
        picture->SetSprite(_level->Icon());
    }
    Show(notify, isLast);
}

void TrackItem::OnClick() {
    // The status is not checked here, so the callback has to refuse locked levels itself.
    if (callback && _level) {
        callback(*_level);
    }
}

void TrackItem::RemapReferences(const engine::ObjectRemap& remap) {
    levelText = remap.Remap(levelText);
    rewardText = remap.Remap(rewardText);
    powerReqText = remap.Remap(powerReqText);
    availableIcon = remap.Remap(availableIcon);
    lockedIcon = remap.Remap(lockedIcon);
    completedMask = remap.Remap(completedMask);
    completedIcon = remap.Remap(completedIcon);
    activeBorder = remap.Remap(activeBorder);
    notify = remap.Remap(notify);
    bg = remap.Remap(bg);
    lockedImage = remap.Remap(lockedImage);
    button = remap.Remap(button);
}
