#pragma once
// UTF-8 text as its code points, for the properties of texts shown or read.
#include "utf8_code_points.h"

#include <optional>
#include <string>
#include <string_view>

// Nothing where the text is no UTF-8.
inline std::optional<std::u32string> CodePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = lab5::DecodeUtf8At(text, at);
        if (!decoded)
            return std::nullopt;
        points += decoded->first;
        at += decoded->second;
    }
    return points;
}
