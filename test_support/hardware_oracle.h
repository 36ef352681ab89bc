#pragma once
// The x87 FPU as the oracle of Extended: every operation done both ways on
// the same operands must give the same 80 bits and raise the same errors.
// Only where long double is the x87 extended real (GCC or Clang on x86).
#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define LAB5_HARDWARE_ORACLE 1

#include "checked_float.h"
#include "exceptions.h"
#include "extended.h"

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace oracle {

using namespace lab5;

inline long double ToHardware(Extended x)
{
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

inline Extended FromHardware(long double value)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return Extended::FromBits(signAndExponent, significand);
}

inline bool SameBits(Extended a, Extended b)
{
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

inline std::string Hex(Extended x)
{
    char text[32];
    std::snprintf(
        text, sizeof text, "%04X:%016llX", x.SignAndExponent(), static_cast<unsigned long long>(x.Significand()));
    return text;
}

// Which of the program's errors an operation raises: the checked arithmetic
// on our side, the FPU's exception flags on the other.
enum class Error { None, Overflow, Invalid, ZeroDivide };

inline const char* Name(Error e)
{
    switch (e) {
    case Error::None:
        return "none";
    case Error::Overflow:
        return "overflow";
    case Error::Invalid:
        return "invalid";
    case Error::ZeroDivide:
        return "zero divide";
    }
    return "?";
}

template<typename Operation>
Error CheckedError(Operation operation)
{
    try {
        operation();
    } catch (const EOverflow&) {
        return Error::Overflow;
    } catch (const EInvalidOp&) {
        return Error::Invalid;
    } catch (const EZeroDivide&) {
        return Error::ZeroDivide;
    }
    return Error::None;
}

inline Error FlaggedError()
{
    if (std::fetestexcept(FE_INVALID))
        return Error::Invalid;
    if (std::fetestexcept(FE_DIVBYZERO))
        return Error::ZeroDivide;
    if (std::fetestexcept(FE_OVERFLOW))
        return Error::Overflow;
    return Error::None;
}

enum class Operation { Add, Subtract, Multiply, Divide };
inline constexpr Operation Operations[] = {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide};
inline constexpr const char* OperationSymbols[] = {"+", "-", "*", "/"};

// Through volatile, so that the compiler neither folds nor keeps anything
// in a wider form: the x87 instruction itself computes each result.
inline long double OnHardware(Operation operation, long double a, long double b)
{
    volatile long double x = a, y = b, result = 0;
    switch (operation) {
    case Operation::Add:
        result = x + y;
        break;
    case Operation::Subtract:
        result = x - y;
        break;
    case Operation::Multiply:
        result = x * y;
        break;
    case Operation::Divide:
        result = x / y;
        break;
    }
    return result;
}

inline Extended InSoftware(Operation operation, Extended a, Extended b)
{
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    return {};
}

inline Extended Checked(Operation operation, Extended a, Extended b)
{
    return operation == Operation::Divide ? CheckedDivide(a, b) : lab5::Checked(InSoftware(operation, a, b));
}

// An empty text when both agree on a op b: result bits, the error raised
// for finite operands (the only ones the program has), and the ordering.
inline std::string Compare(Operation operation, Extended a, Extended b)
{
    // Only written out when needed: the comparisons run by the million.
    const auto where = [&] { return Hex(a) + " " + OperationSymbols[static_cast<int>(operation)] + " " + Hex(b); };
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended hardware = FromHardware(OnHardware(operation, ToHardware(a), ToHardware(b)));
    const Error flagged = FlaggedError();
    const Extended software = InSoftware(operation, a, b);
    if (!SameBits(hardware, software))
        return where() + ": FPU " + Hex(hardware) + ", Extended " + Hex(software);
    if (a.IsFinite() && b.IsFinite()) {
        const Error raised = CheckedError([&] { Checked(operation, a, b); });
        if (raised != flagged)
            return where() + ": FPU flags " + Name(flagged) + ", checked raises " + Name(raised);
    }
    return {};
}

inline std::string CompareOrdering(Extended a, Extended b)
{
    const volatile long double x = ToHardware(a), y = ToHardware(b);
    const bool hardware[] = {x<y, x <= y, x == y, x != y, x> y, x >= y};
    const bool software[] = {a<b, a <= b, a == b, a != b, a> b, a >= b};
    for (int i = 0; i < 6; ++i)
        if (hardware[i] != software[i])
            return Hex(a) + " vs " + Hex(b) + ": comparison " + std::to_string(i) + " differs";
    return {};
}

// Conversion to double both ways, and back from that double.
inline std::string CompareDouble(Extended a)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile long double x = ToHardware(a);
    const volatile double hardware = static_cast<double>(x);
    const Error flagged = FlaggedError();
    const double software = a.ToDouble();
    if (std::memcmp(const_cast<const double*>(&hardware), &software, sizeof software) != 0)
        return Hex(a) + " to double differs";
    if (a.IsFinite()) {
        const Error raised = CheckedError([&] { ToDouble(a); });
        if (raised != flagged)
            return Hex(a) + " to double: FPU flags " + Name(flagged) + ", checked raises " + Name(raised);
    }
    const volatile long double widened = hardware;
    if (!SameBits(FromHardware(widened), Extended(software)))
        return Hex(a) + ": widening its double differs";
    return {};
}

}  // namespace oracle

#endif
