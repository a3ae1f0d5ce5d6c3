#pragma once
// The game's race launch as the program runs it, on the virtual clock with the null renderer:
// the baked sheets and the packaged kit hub loaded, the game's services installed (the race
// launch's screens among them), the level templates registered, stand-ins for the screens not
// built here, the navigation open on the home screen and the AI riding the player's bike. Online
// unless a test says otherwise.
//   RaceFlowWorld f;  f.Open();  f.flow().StartCampaign(*f.data().GetLevel(0), true);
#include <string>

#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/support/DataWorld.h"

namespace game_test {

class RaceFlowWorld {
public:
    static constexpr double kFrame = 0.02;

    RaceFlowWorld();
    ~RaceFlowWorld();
    RaceFlowWorld(const RaceFlowWorld&) = delete;
    RaceFlowWorld& operator=(const RaceFlowWorld&) = delete;

    // The navigation, opened on `first` (the home screen by default).
    ZebSceneManager& Open(const std::string& first = "HomeScene");
    // The profile's first bike owned and current, so a race has the player's bike.
    void GiveFirstBike();

    void Step(int frames = 1) { data.world.Step(frames, kFrame); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    template <class Predicate>
    bool StepUntil(Predicate&& done, double maxSeconds) {
        return data.world.StepUntil(done, static_cast<int>(maxSeconds / kFrame), kFrame);
    }
    bool Logged(const std::string& text) const { return data.world.Logged(text); }

    DataManager& sheets() { return data.data(); }
    ZebSceneManager& nav() { return *nav_; }

    DataWorld data;
    bool online = true;
    std::vector<std::string> toasts;

private:
    ZebSceneManager* nav_ = nullptr;
};

}  // namespace game_test
