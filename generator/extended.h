#pragma once
// The program reads and computes its values in the x87 80-bit extended real:
// 64-bit significand with an explicit leading bit, 15-bit exponent. Every
// character of the measurement table depends on it, so the build stops where
// long double is anything else.
#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "lab5 needs long double to be the x87 80-bit extended real "
              "(64-bit significand); build with GCC or Clang on x86 or x86-64");
static_assert(LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "lab5 needs long double to have the x87 extended exponent range");

using Extended = long double;
