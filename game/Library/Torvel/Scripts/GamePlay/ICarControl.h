#pragma once
// The control source a car controller reads once per physics step (the racing kit's bike
// bridge in races, a test driver in tests). ControlInput is one step's reading of it.
namespace Mek {

class ICarControl {
public:
    virtual ~ICarControl() = default;
    virtual float Acceleration() const = 0;
    virtual float BrakeReverse() const = 0;
    virtual float HandBrakeInputReverse() const = 0;
    virtual float Horizontal() const = 0;
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

struct ControlInput {
    float Acceleration = 0.0f;
    float BrakeReverse = 0.0f;
    float HandBrakeInputReverse = 0.0f;
    float Horizontal = 0.0f;
    float Pitch = 0.0f;
    bool HandBrake = false;
    bool Boost = false;

    static ControlInput ReadFrom(const ICarControl& source) {
        return {source.Acceleration(), source.BrakeReverse(), source.HandBrakeInputReverse(),
                source.Horizontal(),   source.Pitch(),        source.HandBrake(),
                source.Boost()};
    }
};

}  // namespace Mek
