#pragma once
// The way to one named screen or popup after the boot, for --screen: once the loading screen has
// moved on to the home screen, the route opens what the game opens on the way there (the mode
// selection before the track selection; a campaign race through the game-flow service before the
// race's popups) through the navigation manager, one step at a time, each once the one before
// stands and the navigation is idle. The loading screen and the home screen need no step.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace app {

class ScreenRoute final : public engine::Behaviour {
public:
    // A persistent object carrying the route to the screen named.
    static ScreenRoute& Begin(const std::string& target);

    void Update() override;
    // The target is the current screen (or the front popup) and the navigation is idle.
    bool Arrived() const;
    const std::string& target() const { return target_; }
    // What stands now: the current screen, and the front popup after a '+'.
    static std::string Showing();

private:
    enum class Kind { AddScreen, Race, Wait, PopUp };
    struct Step {
        Kind kind;
        std::string scene;
        // Wait: seconds of game time.
        float seconds = 0.0f;
    };
    static std::vector<Step> StepsTo(const std::string& target);
    // The step's scene stands (Race: the race screen; Wait: its time is up).
    bool Reached(const Step& step) const;
    void Take(Step& step);

    std::string target_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool taken_ = false;
    float waitUntil_ = 0.0f;
};

}  // namespace app
