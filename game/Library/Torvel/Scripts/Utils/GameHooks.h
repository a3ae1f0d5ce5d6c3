#pragma once
// The bike's calls into the game around it: the player profile and remote settings, ads, the
// race screen, the tutorial popup, the rider ragdoll and the message bus. Those subsystems
// are built later; until they install their own hooks the defaults here do nothing (and
// answer as a fresh profile would). Tests install a recorder. Main thread only.
#include <memory>
#include <optional>
#include <string>

namespace Mek {

class BikeController;

class GameHooks {
public:
    virtual ~GameHooks() = default;

    // The selected bike's upgraded top speed (km/h); none while there is no profile.
    virtual std::optional<int> UpgradedTopSpeedKmh() { return std::nullopt; }
    // The remote settings "use_nitro" and "refill_nitro" with their defaults.
    virtual bool UseNitro() { return true; }
    virtual int RefillNitroSeconds() { return 100; }
    // Whether the profile holds the brake tutorial as completed.
    virtual bool IsBrakeTutorialCompleted() { return false; }
    virtual void OpenBrakeTutorialPopup() {}
    // An interstitial ad request, neither resuming nor with a callback.
    virtual void ShowAdInter() {}
    virtual void ActiveSpeedLine(bool /*isShow*/) {}
    virtual void EnableRagdoll(BikeController& /*bike*/) {}
    virtual void EnableAnimator(BikeController& /*bike*/) {}
    // "OnNitroChange" with {"toggle": toggle} on the game's message bus.
    virtual void PostNitroChange(bool /*toggle*/) {}

    // Race-core parts not yet built: the race state, the bike's respawner and its crash
    // event. Without a race nothing is racing, nothing respawns and no event is raised.
    virtual bool IsRaceRacing() { return false; }
    virtual void Reposition(BikeController& /*bike*/) {}
    virtual void RaiseVehicleCrash(BikeController& /*bike*/) {}

    // The hooks in force (never empty).
    static GameHooks& Current();
    // Installs hooks; none restores the empty defaults.
    static void Set(std::shared_ptr<GameHooks> hooks);
};

}  // namespace Mek
