/*
 * Steps one shared linear congruential state, built on first use and seeded with 1 by its
 * constructor, so draws before any SeedRandom call follow the start-up sequence.
 */
#include "random_sequence.h"

namespace {

constexpr std::uint32_t Multiplier = 22695477;
constexpr std::uint32_t Increment = 1;

// The run-time sets the state to 1 and seeds with 1 before anything else runs.
struct StartupState {
    std::uint32_t value = 1;
    StartupState() { Seed(1); }
    void Seed(std::uint32_t seed) {
        value = seed;
        Next();
    }
    int Next() {
        value = value * Multiplier + Increment;
        return static_cast<int>((value >> 16) & 0x7FFF);
    }
};

StartupState& State() {
    static StartupState state;
    return state;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { State().Seed(seed); }

int NextRandom() { return State().Next(); }

void ResetRandomToStartup() { SeedRandom(1); }

std::uint32_t RandomState() { return State().value; }

// Stored without a step, unlike a seed, so a value from RandomState resumes the sequence exactly
// there.
void SetRandomState(std::uint32_t state) { State().value = state; }
