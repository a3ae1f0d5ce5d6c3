#include "game/Scenes/TopScene/TopScene.h"

#include "game/Scripts/Manager/InternetPopup.h"

// Placeholder bodies: the top overlay replaces them.
TopScene* TopScene::Instance() {
    return nullptr;
}

void TopScene::Notify(const std::string& /*text*/) {}

void TopScene::ShowInternetPopup() {
    InternetPopup::Show();
}

void TopScene::HideInternetPopup() {
    InternetPopup::Hide();
}

bool TopScene::IsInternetPopupEnable() const {
    return InternetPopup::IsShowing();
}
