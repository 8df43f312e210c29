#pragma once

namespace px {

// A source of real time in seconds. Game time never reads it: a frame of play
// is always 1/30 s. Real time drives only frame pacing, tweens and timeouts,
// and tests replace it with a ManualClock to step without sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;

private:
    double origin_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_;
};

} // namespace px
