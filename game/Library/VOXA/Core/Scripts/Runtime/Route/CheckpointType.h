#pragma once
// The flags a checkpoint can carry, as a bit set: a sector split, a time extension, a speed trap
// and an arrow hint towards the checkpoint after it. No bit set: a plain checkpoint.
namespace VOXA {

enum class CheckpointType : int {
    None = 0,
    Sector = 1 << 0,
    TimeExtend = 1 << 1,
    Speedtrap = 1 << 2,
    Arrow = 1 << 3,
};

constexpr CheckpointType operator|(CheckpointType a, CheckpointType b) {
    return static_cast<CheckpointType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CheckpointType set, CheckpointType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace VOXA
