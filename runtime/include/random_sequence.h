#pragma once
// The pseudo-random sequence behind the trial offsets, as a value: whoever
// generates a table holds its own sequence, so nothing depends on what drew
// before. A new sequence is in the state the program has right after
// start-up, so the same entry always gives the same table.
#include <cstdint>

namespace lab5 {

class RandomSequence {
public:
    // As the run-time sets it up: state 1, then SeedRandom(1).
    RandomSequence() { SeedRandom(1); }
    explicit RandomSequence(std::uint32_t state)
        : state_(state)
    {
    }

    // Sets the state to seed and discards one draw.
    void SeedRandom(std::uint32_t seed)
    {
        state_ = seed;
        NextRandom();
    }

    // Advances the state (state × 22695477 + 1 modulo 2^32) and returns its
    // bits 16 to 30, a value in 0 to 32767.
    int NextRandom()
    {
        state_ = state_ * Multiplier + Increment;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

    std::uint32_t State() const { return state_; }
    bool operator==(const RandomSequence&) const = default;

private:
    static constexpr std::uint32_t Multiplier = 22695477;
    static constexpr std::uint32_t Increment = 1;
    std::uint32_t state_ = 1;
};

}  // namespace lab5
