#pragma once
// Which axle a kit vehicle's wheel sits on, and which axles its engine drives.
namespace VOXA {

enum class WheelAxle { Front = 0, Rear = 1 };
enum class Drivetrain { RWD = 0, FWD = 1, AWD = 2 };

}  // namespace VOXA
