/*
 * Registers the garage's bikes, and a factory that makes the menu playlist under the home scene's
 * path.
 */
#include "game/Art/GarageArt.h"

#include <memory>

#include "engine/core/Resources.h"
#include "game/Art/GameSounds.h"
#include "game/Art/GarageBikes.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Scenes/HomeScene/HomeScene.h"

namespace game {

void RegisterGarage() {
    RegisterGarageBikes();
    engine::Resources::Register<VOXA::SoundList>(HomeScene::kPlaylistPath, [] {
        auto list = std::make_shared<VOXA::SoundList>();
        list->name = "MenuMusic";
        // Without installed sounds the list is still returned, just empty, and no clip is looked
        // up.
        if (GameSounds::Installed()) {
            list->sounds.push_back({"music_menu", GameSounds::Clip("music_menu")});
        }
        return list;
    });
}

}  // namespace game
