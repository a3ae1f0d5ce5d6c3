#pragma once
// The frame's time, as the running engine keeps it. Scaled time stops at timeScale 0 (no fixed
// steps, zero deltas); unscaled and real time go on. Inside FixedUpdate, deltaTime is the fixed
// step and time is the fixed time.
namespace engine {

class Clock;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();
    // The running engine's clock (UTC now, local offset).
    static const Clock& clock();
};

}  // namespace engine
