#pragma once
// The racing kit's demo hub as this game shows it (bikerace --kit-demo): the hub lists the
// kit's front-end screens (quick race, race events, settings, profile, rewards, pause, the
// showroom) and opens each over itself, Escape going back. A quick race goes track, bike (on the
// showroom's turntable, with its colour or livery) and race settings, then the session those
// screens prepared is raced as every race is, on physical bikes (see ShowcaseRace); a race event is
// raced the same way, on a copy of its session with the player's bike. Up and Down move
// the selection, Enter presses it, Q and E change the hub's tab; the mouse clicks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Art/ShowcaseRace.h"

namespace VOXA {
struct RaceSession;
struct UIScreenID;
class MenuVehicleSpawner;
class UIScreen;
}  // namespace VOXA

namespace game {

class KitDemo final : public engine::Behaviour {
public:
    // The demo ids of the hub's entries.
    static constexpr const char* kQuickRace = "quick-race";
    static constexpr const char* kRaceEvents = "race-events";
    static constexpr const char* kSettings = "settings";
    static constexpr const char* kProfile = "profile";
    static constexpr const char* kRewards = "rewards";
    static constexpr const char* kPause = "pause";
    static constexpr const char* kShowroom = "showroom";

    // Builds the hub in the active scene and opens it. `race` is how a quick race is run (its
    // laps and opponents come from the prepared session).
    static KitDemo& Build(const ShowcaseOptions& race = {});

    // Every entry of the hub, in its order.
    static std::vector<std::string> DemoIds();
    // Opens an entry as its hub button does.
    void Open(const std::string& id);
    // Escape: back a screen.
    void Back();
    // The kit screen open now; none while none is.
    VOXA::UIScreen* OpenScreen() const;
    const std::shared_ptr<VOXA::UIScreenID>& Hub() const { return hub_; }
    // The screen of a hub entry.
    std::shared_ptr<VOXA::UIScreenID> ScreenOf(const std::string& id) const;
    VOXA::MenuVehicleSpawner* Showroom() const { return showroom_.get(); }
    // The quick race, once one was started.
    ShowcaseRace* Race() const { return race_.get(); }
    // The session the last quick race was started with.
    const std::shared_ptr<VOXA::RaceSession>& StartedSession() const { return started_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Wire();
    void DressShowroom();
    void BeginRace();
    void Keys();

    ShowcaseOptions raceOptions_;
    engine::Ref<engine::GameObject> menu_;
    engine::Ref<VOXA::MenuVehicleSpawner> showroom_;
    engine::Ref<ShowcaseRace> race_;
    std::shared_ptr<VOXA::UIScreenID> hub_;
    std::shared_ptr<VOXA::UIScreenID> tracks_;
    std::shared_ptr<VOXA::UIScreenID> vehicles_;
    std::shared_ptr<VOXA::UIScreenID> raceSettings_;
    std::shared_ptr<VOXA::UIScreenID> events_;
    std::shared_ptr<VOXA::UIScreenID> settings_;
    std::shared_ptr<VOXA::UIScreenID> profile_;
    std::shared_ptr<VOXA::UIScreenID> rewards_;
    std::shared_ptr<VOXA::UIScreenID> pause_;
    std::shared_ptr<VOXA::RaceSession> pending_;
    std::shared_ptr<VOXA::RaceSession> started_;
    // Frames left before the race is built: the menu goes a frame before, so that the race's
    // own screen manager is the only one.
    int raceIn_ = -1;
    int dressed_ = 0;
};

}  // namespace game
