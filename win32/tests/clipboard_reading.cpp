/*
 * Reads text formats from the clipboard and cuts the marked fragment out of CF_HTML. Each access
 * opens the clipboard for its own scope only, so other programs can use it between calls.
 * ClipboardText and ClipboardHtml share one reader and give nullopt when the format is absent;
 * HtmlFragment works on bytes already copied.
 */
#include "clipboard_reading.h"

#include "waiting.h"

#include <windows.h>

namespace lab5::driver {

namespace {

// Opens the clipboard, which another program may hold for a moment.
class OpenedClipboard {
public:
    OpenedClipboard()
    {
        WaitFor("the clipboard to open", [] { return OpenClipboard(nullptr) != FALSE; });
    }
    ~OpenedClipboard() { CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// Copies the text up to its first null or the end of the memory block, whichever comes first.
// GlobalSize can exceed the text: 8 bytes holding L"ab" and its null have a capacity of 4 but give
// a length of 2. The copy is made before the clipboard closes, as the handle belongs to the
// clipboard.
template<class Text>
std::optional<Text> Read(UINT format)
{
    OpenedClipboard clipboard;
    HANDLE data = GetClipboardData(format);
    if (data == nullptr)
        return std::nullopt;
    const auto* bytes = static_cast<const typename Text::value_type*>(GlobalLock(data));
    if (bytes == nullptr)
        return std::nullopt;
    const size_t capacity = GlobalSize(data) / sizeof(typename Text::value_type);
    size_t length = 0;
    while (length < capacity && bytes[length] != 0)
        ++length;
    Text text(bytes, length);
    GlobalUnlock(data);
    return text;
}

// The number after "Name:" in CF_HTML's header.
size_t Offset(const std::string& html, const std::string& name)
{
    const size_t at = html.find(name + ":");
    if (at == std::string::npos)
        Fail("the HTML Format has no " + name);
    // stoul takes leading zeros and stops at the line's end, so "StartHTML:0000000105" gives 105.
    return std::stoul(html.substr(at + name.size() + 1));
}

}  // namespace

void EmptyTheClipboard()
{
    OpenedClipboard clipboard;
    EmptyClipboard();
}

std::optional<std::wstring> ClipboardText()
{
    return Read<std::wstring>(CF_UNICODETEXT);
}

std::optional<std::string> ClipboardHtml()
{
    return Read<std::string>(RegisterClipboardFormatW(L"HTML Format"));
}

std::string HtmlFragment(const std::string& clipboardHtml)
{
    if (clipboardHtml.rfind("Version:", 0) != 0)
        Fail("the HTML Format does not begin with its version: " + clipboardHtml.substr(0, 40));
    const size_t startHtml = Offset(clipboardHtml, "StartHTML"), endHtml = Offset(clipboardHtml, "EndHTML");
    const size_t start = Offset(clipboardHtml, "StartFragment"), end = Offset(clipboardHtml, "EndFragment");
    // Checked before the comparisons below, which index the string with start and end.
    if (!(startHtml <= start && start <= end && end <= endHtml && endHtml <= clipboardHtml.size()))
        Fail("the HTML Format's offsets do not fit its " + std::to_string(clipboardHtml.size()) + " bytes");
    // The opening comment is 20 characters long and ends where the fragment starts; the test for
    // 20 keeps the unsigned subtraction from wrapping. The closing comment's 18 characters begin
    // at end.
    if (start < 20 || clipboardHtml.compare(start - 20, 20, "<!--StartFragment-->") != 0
        || clipboardHtml.compare(end, 18, "<!--EndFragment-->") != 0)
        Fail("the HTML Format's fragment offsets are not at its fragment comments");
    return clipboardHtml.substr(start, end - start);
}

}  // namespace lab5::driver
