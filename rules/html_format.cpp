/*
 * Marks the body's content as the fragment, then puts a header of byte offsets in front. The
 * offsets count from the start of the header, so its own length is part of each of them.
 */
#include "html_format.h"

#include <algorithm>

namespace lab5 {

namespace {

constexpr std::string_view StartMark = "<!--StartFragment-->";
constexpr std::string_view EndMark = "<!--EndFragment-->";
constexpr std::string_view BodyStart = "<body>";
constexpr std::string_view BodyEnd = "</body>";

// Ten digits, as the offsets are written, so that the header's length does
// not depend on them.
std::string Offset(std::size_t value)
{
    const std::string digits = std::to_string(value);
    // The min keeps the subtraction from wrapping round when a value has more than ten digits.
    return std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits;
}

}  // namespace

std::string InHtmlFormat(std::string_view document)
{
    std::string html(document);
    html.insert(html.find(BodyStart) + BodyStart.size(), StartMark);
    html.insert(html.rfind(BodyEnd), EndMark);
    // The fragment lies between the marks: it starts after the whole start mark and ends before
    // the end mark.
    const auto header = [&html](std::size_t length) {
        return "Version:0.9\r\nStartHTML:" + Offset(length) + "\r\nEndHTML:" + Offset(length + html.size())
               + "\r\nStartFragment:" + Offset(length + html.find(StartMark) + StartMark.size())
               + "\r\nEndFragment:" + Offset(length + html.rfind(EndMark)) + "\r\n";
    };
    // The first call only measures the header. Its fixed-width offsets make it 105 bytes whatever
    // they are, so the second call can write StartHTML:0000000105.
    return header(header(0).size()) + html;
}

}  // namespace lab5
