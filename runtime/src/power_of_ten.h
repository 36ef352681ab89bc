#pragma once
// Scaling by a power of ten with the program's own three tables, so that
// reading and writing numbers round exactly the same way on every build.
#include "extended.h"

namespace lab5 {

// v × 10^n, one extended rounding per table factor: 10^(n mod 32), then
// 10^(32 × (n / 32 mod 16)), then 10^(512 × (n / 512)). For n < 0 the same
// factors for -n divide v in the same order. From n = 5120 on the result is
// infinite (with the sign of v) so that the caller can report the overflow;
// from n = -5120 down it is zero.
Extended ScaleByPowerOfTen(Extended v, int n);

}  // namespace lab5
