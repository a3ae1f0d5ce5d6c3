#pragma once
// Rigid-body conveniences: speed in the kit's units, setting a speed along the body's forward
// direction, stopping it and telling whether it travels forwards or backwards.
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/Units.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"

namespace VOXA::Extensions {

class BodyExtensions {
public:
    static float SpeedInMPS(const IRigidbody& body);
    static float SpeedInKPH(const IRigidbody& body);
    static float SpeedInMPH(const IRigidbody& body);
    // Velocity = forward direction x the speed in metres per second.
    static void SetSpeed(IRigidbody& body, float speed, SpeedUnit unit);
    // None does nothing.
    static void ResetVelocity(IRigidbody* body);
    // +1 moving forward (along its own z), -1 backward, 0 when its local z speed is exactly 0.
    static int TravelDirection(const IRigidbody& body);
};

}  // namespace VOXA::Extensions
