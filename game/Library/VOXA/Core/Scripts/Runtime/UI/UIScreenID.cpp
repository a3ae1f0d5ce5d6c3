#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

#include <memory>

#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA {
namespace {

// The manager keys screens by the asset's identity; an id asset is shared and outlives its
// screens, so a handle that does not own it is enough here.
std::shared_ptr<UIScreenID> Unowned(UIScreenID& id) {
    return std::shared_ptr<UIScreenID>(std::shared_ptr<UIScreenID>(), &id);
}

}  // namespace

void UIScreenID::Open() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->OpenScreen(Unowned(*this), true);
    }
}

void UIScreenID::Close() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->CloseScreen(Unowned(*this));
    }
}

void ReadFrom(const engine::Json& json, UIScreenID& id) {
    engine::ReadInto(json, "name", id.name);
    AssetReaders::ReadPrefab(json, "screenPrefab", id.screenPrefab);
    AssetReaders::ReadPrefab(json, "screenPrefabMobile", id.screenPrefabMobile);
    int mode = static_cast<int>(id.onOpenInputMode);
    if (engine::ReadInto(json, "onOpenInputMode", mode) == engine::JsonRead::Read && mode >= 0 &&
        mode <= static_cast<int>(InputMode::Tutorial)) {
        id.onOpenInputMode = static_cast<InputMode>(mode);
    }
    engine::ReadInto(json, "isPersistentScreen", id.isPersistentScreen);
}

}  // namespace VOXA
