#pragma once
// The pseudo-random sequence behind the trial offsets. It starts from the
// same state at every start of the program, so the same entry always gives
// the same table. One process-wide state: only the user-interface thread draws.
#include <cstdint>

// Sets the state to seed and discards one draw.
void SeedRandom(std::uint32_t seed);

// Advances the state (state * 22695477 + 1 modulo 2^32) and returns its bits
// 16 to 30, a value in 0 to 32767.
int NextRandom();

// The state as the program has it right after start-up: SeedRandom(1).
void ResetRandomToStartup();

std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);
