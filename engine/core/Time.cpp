/*
 * Reads and writes the TimeState held by the running engine; nothing is stored here. Inside a
 * fixed step, deltaTime and time switch to the fixed values, so the same game code works in both
 * kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::TimeState& State() {
    return Engine::Instance().time();
}
}  // namespace

float Time::deltaTime() {
    // In a fixed step the scale acts as a switch: 0.5 still gives the whole fixedDeltaTime, 0
    // gives 0.
    const auto& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime * (t.timeScale > 0.0 ? 1.0 : 0.0)
                                            : t.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(State().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero for zero or negative input.
    State().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(State().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(0.0f, seconds);
}
float Time::timeScale() {
    return static_cast<float>(State().timeScale);
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // Kept in double because float grows coarse: from 131072 seconds on, neighbouring floats are
    // 1/64 second apart.
    const auto& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::Instance().clock().Seconds());
}
int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}
const Clock& Time::clock() {
    return Engine::Instance().clock();
}

}  // namespace engine
