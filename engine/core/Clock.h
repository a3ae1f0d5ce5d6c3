#pragma once
// Where the main loop takes its time from. The real clock reads the system's steady clock; the
// virtual clock advances only when told, so tests and headless races are reproducible and run
// as fast as the machine allows. Both give a UTC "now" and the local time-zone offset.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made, never decreasing.
    virtual double Seconds() const = 0;
    // Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t UtcNowMilliseconds() const = 0;
    // Local time minus UTC, in minutes.
    virtual int LocalOffsetMinutes() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double Seconds() const override;
    std::int64_t UtcNowMilliseconds() const override;
    int LocalOffsetMinutes() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
public:
    // Starts at 2026-01-01 00:00 UTC unless set.
    VirtualClock();
    double Seconds() const override { return seconds_; }
    std::int64_t UtcNowMilliseconds() const override;
    int LocalOffsetMinutes() const override { return offsetMinutes_; }

    // Moves time forward; the UTC now moves with it.
    void Advance(double seconds);
    void SetUtcNowMilliseconds(std::int64_t millisecondsSinceEpoch);
    void SetLocalOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

private:
    double seconds_ = 0.0;
    std::int64_t utcBaseMilliseconds_;
    double utcBaseSeconds_ = 0.0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
