/*
 * Runs ImageMagick's import to copy a screen rectangle into a temporary file of raw bytes, then
 * loads that file into memory. The constructor does all the work, blocking until the file has
 * reached its full size, and a failed step throws through Fail. At afterwards reads only the
 * stored copy, so later changes on the screen do not show.
 */
#include "screen_pixels.h"

#include "waiting.h"

#include <cstdio>
#include <string>

namespace lab5::driver {

ScreenPixels::ScreenPixels(RECT area)
    : width_(area.right - area.left)
    , height_(area.bottom - area.top)
{
    // The process id separates concurrent processes, the counter separates captures within one
    // process.
    static int taken = 0;
    // Drive Z is the Unix root.
    const std::string file =
        "/tmp/lab5-screen-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++taken) + ".rgb";
    // An area with left 10, top 20, right 110, bottom 70 gives the crop 100x50+10+20.
    std::wstring command = L"/usr/bin/import -silent -window root -crop " + std::to_wstring(width_) + L"x"
                           + std::to_wstring(height_) + L"+" + std::to_wstring(area.left) + L"+"
                           + std::to_wstring(area.top) + L" -depth 8 rgb:" + std::wstring(file.begin(), file.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(
            L"Z:\\usr\\bin\\import", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        Fail("starting ImageMagick's import: error " + std::to_string(GetLastError()));
    // Wine does not wait for a Unix program: the file is complete once it
    // has all its bytes.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::wstring windowsPath = L"Z:" + std::wstring(file.begin(), file.end());
    // Sized before the wait, which compares the file's length with it: 100 x 50 pixels at 3 bytes
    // each make 15000.
    rgb_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    WaitFor("import to write the screen's " + std::to_string(width_) + " x " + std::to_string(height_) + " pixels",
            [&] {
                WIN32_FILE_ATTRIBUTE_DATA attributes{};
                return GetFileAttributesExW(windowsPath.c_str(), GetFileExInfoStandard, &attributes)
                       && attributes.nFileSizeHigh == 0 && attributes.nFileSizeLow == rgb_.size();
            });
    std::FILE* in = _wfopen(windowsPath.c_str(), L"rb");
    const std::size_t read = in ? std::fread(rgb_.data(), 1, rgb_.size(), in) : 0;
    if (in)
        std::fclose(in);
    DeleteFileW(windowsPath.c_str());
    if (read != rgb_.size())
        Fail("reading the screen's pixels that import wrote");
}

COLORREF ScreenPixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        Fail("a pixel outside the rectangle taken from the screen");
    // Rows follow one another without padding: in a 100 pixel wide copy, pixel (2, 1) starts at (1
    // * 100 + 2) * 3 = 306.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 3;
    return RGB(rgb_[at], rgb_[at + 1], rgb_[at + 2]);
}

}  // namespace lab5::driver
