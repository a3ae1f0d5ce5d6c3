#pragma once
// What an Animator reports of a state it plays: the state's name and hash, its length, loop
// flag and speed, and normalizedTime: time over length, running past 1 (the integer part
// counts the passes of a looping state; a state that does not loop holds its last pose).
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
