#pragma once
// The dressing of a bike and its rider, as the race spawner asks for it when it places a racer:
// the player's skin and gear, or random gear for an AI rider. The game's bike templates carry
// the component that implements it; a racer without one keeps its template's looks.
namespace VOXA {

class IVehicleCustomization {
public:
    virtual ~IVehicleCustomization() = default;
    virtual void Init(bool isBot) = 0;
};

}  // namespace VOXA
