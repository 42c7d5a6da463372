#pragma once
#include <cstdint>

namespace pawlodge {

// Seconds since 1970-01-01 00:00 UTC. Local time comes from the C library
// (TZ honoured), so a fixed clock gives fixed local times too.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Now() const = 0;
};

class SystemClock : public Clock {
public:
    std::int64_t Now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t now) : now_(now) {}
    std::int64_t Now() const override { return now_; }
    void Set(std::int64_t now) { now_ = now; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

private:
    std::int64_t now_;
};

}  // namespace pawlodge
