#include "power_of_ten.h"

#include "quotient.h"

#include <array>

namespace lab5 {

namespace {

// A normalised significand and the power of two of its last bit.
constexpr Extended Entry(std::uint64_t significand, int power)
{
    return Extended::FromBits(static_cast<std::uint16_t>(power + 63 + Extended::Bias), significand);
}

// Each entry is the extended value nearest to the power (exact up to 10^27),
// written as its bits so that no compiler's reading of decimal literals is
// involved.
constexpr Extended SmallPowers[32] = {
    Entry(0x8000000000000000, -63), Entry(0xA000000000000000, -60), Entry(0xC800000000000000, -57),
    Entry(0xFA00000000000000, -54), Entry(0x9C40000000000000, -50), Entry(0xC350000000000000, -47),
    Entry(0xF424000000000000, -44), Entry(0x9896800000000000, -40), Entry(0xBEBC200000000000, -37),
    Entry(0xEE6B280000000000, -34), Entry(0x9502F90000000000, -30), Entry(0xBA43B74000000000, -27),
    Entry(0xE8D4A51000000000, -24), Entry(0x9184E72A00000000, -20), Entry(0xB5E620F480000000, -17),
    Entry(0xE35FA931A0000000, -14), Entry(0x8E1BC9BF04000000, -10), Entry(0xB1A2BC2EC5000000, -7),
    Entry(0xDE0B6B3A76400000, -4),  Entry(0x8AC7230489E80000, 0),   Entry(0xAD78EBC5AC620000, 3),
    Entry(0xD8D726B7177A8000, 6),   Entry(0x878678326EAC9000, 10),  Entry(0xA968163F0A57B400, 13),
    Entry(0xD3C21BCECCEDA100, 16),  Entry(0x84595161401484A0, 20),  Entry(0xA56FA5B99019A5C8, 23),
    Entry(0xCECB8F27F4200F3A, 26),  Entry(0x813F3978F8940984, 30),  Entry(0xA18F07D736B90BE5, 33),
    Entry(0xC9F2C9CD04674EDF, 36),  Entry(0xFC6F7C4045812296, 39),
};

// 10^(32 × i) for i = 1 to 15; index 0 is unused.
constexpr Extended MediumPowers[16] = {
    Entry(0x8000000000000000, -63),
    Entry(0x9DC5ADA82B70B59E, 43),
    Entry(0xC2781F49FFCFA6D5, 149),
    Entry(0xEFB3AB16C59B14A3, 255),
    Entry(0x93BA47C980E98CE0, 362),
    Entry(0xB616A12B7FE617AA, 468),
    Entry(0xE070F78D3927556B, 574),
    Entry(0x8A5296FFE33CC930, 681),
    Entry(0xAA7EEBFB9DF9DE8E, 787),
    Entry(0xD226FC195C6A2F8C, 893),
    Entry(0x81842F29F2CCE376, 1000),
    Entry(0x9FA42700DB900AD2, 1106),
    Entry(0xC4C5E310AEF8AA17, 1212),
    Entry(0xF28A9C07E9B09C59, 1318),
    Entry(0x957A4AE1EBF7F3D4, 1425),
    Entry(0xB83ED8DC0795A262, 1531),
};

// 10^(512 × i) for i = 1 to 9; index 0 is unused.
constexpr Extended LargePowers[10] = {
    Entry(0x8000000000000000, -63),
    Entry(0xE319A0AEA60E91C7, 1637),
    Entry(0xC976758681750C17, 3338),
    Entry(0xB2B8353B3993A7E4, 5039),
    Entry(0x9E8B3B5DC53D5DE5, 6740),
    Entry(0x8CA554C020A1F0A6, 8441),
    Entry(0xF9895D25D88B5A8B, 10141),
    Entry(0xDD5DC8A2BF27F3F8, 11842),
    Entry(0xC46052028A20979B, 13543),
    Entry(0xAE3511626ED559F0, 15244),
};

// The reciprocals of the entries' significands: dividing by a power of ten
// is what reading a number with decimals does, and two multiplications are
// much faster than the divisions a general quotient needs.
template<std::size_t N>
constexpr std::array<std::uint64_t, N> Reciprocals(const Extended (&powers)[N])
{
    std::array<std::uint64_t, N> reciprocals{};
    for (std::size_t i = 0; i < N; ++i)
        reciprocals[i] = Reciprocal(powers[i].Significand());
    return reciprocals;
}

constexpr auto SmallReciprocals = Reciprocals(SmallPowers);
constexpr auto MediumReciprocals = Reciprocals(MediumPowers);
constexpr auto LargeReciprocals = Reciprocals(LargePowers);

constexpr int Limit = 5120;

// v / power, rounded as the quotient of any two values is.
Extended DivideByPower(Extended v, Extended power, std::uint64_t reciprocal)
{
    if (v.IsZero() || !v.IsFinite())
        return v / power;
    return Quotient(
        Unpack(v),
        Unpack(power),
        [reciprocal](std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t& remainder) {
            return DivideByReciprocal(high, low, divisor, reciprocal, remainder);
        });
}

}  // namespace

Extended ScaleByPowerOfTen(Extended v, int n)
{
    if (n >= Limit)
        return Extended::Infinity(v.SignBit());
    if (n <= -Limit)
        return Extended::FromBits(v.SignBit() ? 0x8000 : 0, 0);
    const bool divide = n < 0;
    const int a = divide ? -n : n;
    // The common case, a few decimals: one factor.
    if (a < 32) {
        if (a == 0)
            return v;
        return divide ? DivideByPower(v, SmallPowers[a], SmallReciprocals[a]) : v * SmallPowers[a];
    }
    const auto apply = [&](const Extended* powers, const std::uint64_t* reciprocals, int i) {
        v = divide ? DivideByPower(v, powers[i], reciprocals[i]) : v * powers[i];
    };
    if (a % 32 != 0)
        apply(SmallPowers, SmallReciprocals.data(), a % 32);
    if (a / 32 % 16 != 0)
        apply(MediumPowers, MediumReciprocals.data(), a / 32 % 16);
    if (a >= 512)
        apply(LargePowers, LargeReciprocals.data(), a / 512);
    return v;
}

}  // namespace lab5
