#pragma once
// The control switch of a vehicle: the race gives control at the start and withdraws it at the
// finish. Control starts withdrawn. DisableControl first zeroes the throttle and brake inputs.
namespace VOXA {

class IInput {
public:
    virtual ~IInput() = default;
    virtual void EnableControl() = 0;
    virtual void DisableControl() = 0;
    virtual bool HasControl() const = 0;
};

}  // namespace VOXA
