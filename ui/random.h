#pragma once
#include <cstdint>

namespace pawlodge {

// The C library's pseudo-random sequence: values 0..32767 from a seed.
class Random {
public:
    Random() = default;
    explicit Random(std::uint32_t seed) { Seed(seed); }
    void Seed(std::uint32_t seed) {
        state_ = seed;
        seeded_ = true;
    }
    bool Seeded() const { return seeded_; }
    int Next() {
        // The classic linear congruential generator; a seed gives one sequence everywhere.
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ / 65536u) % 32768u);
    }

private:
    std::uint32_t state_ = 1;
    bool seeded_ = false;
};

}  // namespace pawlodge
