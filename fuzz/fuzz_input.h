#pragma once
// How the fuzz targets read their input: a byte that picks the decimal
// separator, a text, an extended real in its 10-byte memory format.
#include "extended.h"
#include "fuzz_check.h"
#include "number_format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

// "," for a comma, "." for any other byte.
inline lab5::NumberFormat FormatPickedBy(std::uint8_t byte)
{
    return lab5::NumberFormat{byte == ',' ? ',' : '.'};
}

// A text after the byte that picks its separator; `where` names both in a
// property's message.
struct SeparatedText {
    lab5::NumberFormat format;
    std::string text;
    std::string where;
};

// Needs at least the byte that picks the separator.
inline SeparatedText ReadSeparatedText(const std::uint8_t* data, std::size_t size)
{
    const lab5::NumberFormat format = FormatPickedBy(data[0]);
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string where = Printable(text) + " with separator '" + format.decimalSeparator + "'";
    return {format, std::move(text), std::move(where)};
}

// The 10 bytes as the x87 stores them, unchanged: the significand in bytes 0
// to 7, then sign and exponent, each little-endian.
inline lab5::Extended ReadExtended(const std::uint8_t* bytes)
{
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    return lab5::Extended::FromBits(static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8), significand);
}
