#include "game/Scenes/GameScene/GameScene.h"

#include "engine/core/Log.h"

// Placeholder bodies: the race host replaces them.
GameScene* GameScene::Instance() {
    return nullptr;
}

void GameScene::OnSet(const std::any& data) {
    if (const auto* level = std::any_cast<Data::Model::Level>(&data)) {
        _curLevel = *level;
    } else {
        _curLevel.reset();
    }
    StartRace();
}

void GameScene::StartRace() {
    ShowLoading(nullptr, nullptr, true);
}

void GameScene::StartSelectedLevel(const Data::Model::Level& level) {
    _curLevel = level;
    StartRace();
}

void GameScene::ShowLoading(std::function<void()> onLoad, std::function<void()> onCompleted,
                            bool /*startRace*/) {
    if (onLoad) {
        onLoad();
    }
    if (onCompleted) {
        onCompleted();
    }
}

void GameScene::ActiveSpeedLine(bool /*isShow*/) {}

void GameScene::LoadMap() {
    engine::Log::Warning("GameScene: no race host yet");
}
