#pragma once
// The race host screen "GameScene": loads the selected level's template behind its loading bar,
// hands the session and the track to the race core and starts the countdown; the result and
// pause popups come back to it to leave the race. One open at a time (Instance).
#include <any>
#include <functional>
#include <optional>

#include "game/Data/Model/Level.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class GameScene : public ZebController {
public:
    // The race screen that is open, or none.
    static GameScene* Instance();

    void OnSet(const std::any& data) override;
    void StartRace();
    void StartSelectedLevel(const Data::Model::Level& level);
    // Shows the loading panel and runs one bar: onLoad at its start (may be empty), onCompleted
    // at its end (may be empty); startRace starts the countdown once the bar is done.
    void ShowLoading(std::function<void()> onLoad, std::function<void()> onCompleted,
                     bool startRace);
    void ActiveSpeedLine(bool isShow);
    void LoadMap();

    const std::optional<Data::Model::Level>& CurrentLevel() const { return _curLevel; }

private:
    std::optional<Data::Model::Level> _curLevel;
};
