#pragma once
// std::bit_cast, or where the C++ library predates it (the libc++ of
// Debian's emscripten 3.1.6) the compiler built-in it is made of, which
// GCC and Clang have had since before C++20.
#include <bit>

namespace lab5 {

template<typename To, typename From>
constexpr To BitCast(const From& from) noexcept
{
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace lab5
