#include "font_quality.h"

#include <vector>

namespace lab5 {

namespace {

// The table's tag as GetFontData takes it: its four letters, first in the
// low byte.
constexpr DWORD GaspTag = 'g' | 'a' << 8 | 's' << 16 | 'p' << 24;
constexpr unsigned GaspDoGray = 0x0002;

unsigned BigEndian16(const std::vector<BYTE>& table, std::size_t at)
{
    return at + 1 < table.size() ? unsigned(table[at]) << 8 | table[at + 1] : 0;
}

// Whether the face selected into the device context is smoothed at its
// size; true where it has no gasp table, as the system then smooths it.
bool SmoothedAtItsSize(HDC dc)
{
    TEXTMETRICW metrics{};
    const DWORD size = GetFontData(dc, GaspTag, 0, nullptr, 0);
    if (size == GDI_ERROR || size < 4 || !GetTextMetricsW(dc, &metrics))
        return true;
    std::vector<BYTE> table(size);
    if (GetFontData(dc, GaspTag, 0, table.data(), size) != size)
        return true;
    const unsigned pixelsPerEm = static_cast<unsigned>(metrics.tmHeight - metrics.tmInternalLeading);
    const unsigned ranges = BigEndian16(table, 2);
    for (unsigned range = 0; range < ranges; ++range) {
        const std::size_t at = 4 + 4 * std::size_t(range);
        if (at + 4 > table.size())
            break;
        if (pixelsPerEm <= BigEndian16(table, at))
            return (BigEndian16(table, at + 2) & GaspDoGray) != 0;
    }
    return true;
}

}  // namespace

BYTE FontQuality(const LOGFONTW& font)
{
    BOOL smoothing = FALSE;
    UINT type = 0;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0);
    if (font.lfWeight <= FW_NORMAL || !smoothing || type == FE_FONTSMOOTHINGCLEARTYPE)
        return DEFAULT_QUALITY;
    LOGFONTW regular = font;
    regular.lfWeight = FW_NORMAL;
    regular.lfQuality = DEFAULT_QUALITY;
    HFONT face = CreateFontIndirectW(&regular);
    if (!face)
        return DEFAULT_QUALITY;
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, face);
    const bool regularSmoothed = SmoothedAtItsSize(dc);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(face);
    return regularSmoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
}

}  // namespace lab5
