#pragma once
// The four upgradable bike stats, in the order every switch over stats uses. MaxSpeed pairs
// with the columns named TopSpeed.
enum class UpgradeBikeType : int { MaxSpeed = 0, Acceleration = 1, Handling = 2, Brake = 3 };
