// lab5.exe used as a student uses it, through Windows' own calls: windows
// found by enumeration, keys and clicks through the input queue, the table
// read back from the clipboard. The tables expected come from the answer
// key. Run under wine by run_on_virtual_display.sh, which gives each test a
// display, a copy of a prepared prefix and a server of its own.
#include "accessible_reading.h"
#include "clipboard_reading.h"
#include "key_table.h"
#include "message_box_reading.h"
#include "program_run.h"
#include "regional_settings.h"
#include "screen_pixels.h"
#include "user_input.h"
#include "utf8.h"
#include "waiting.h"
#include "window_reading.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lab5::driver;

namespace {

// From the command line: lab5.exe, the committed answer key's folder and
// lab5-key.exe of the same build.
std::wstring lab5Exe;
std::wstring keyFolder;
std::wstring lab5Key;

const wchar_t EntryCaption[] = L"Лабораторная работа № 5. Ввод номера";
const wchar_t LabWorkCaption[] = L"ЛАБОРАТОРНАЯ РАБОТА № 5";
const wchar_t AbcMessage[] = L"'abc' is not a valid floating point value.";
const wchar_t OverflowMessage[] = L"Floating point overflow.";
const std::vector<std::wstring> OkOnly{L"OK"};

// An error box, a window of the dialog class, shown by the program.
HWND ShownBox(const ProgramRun& run)
{
    HWND box = nullptr;
    WaitFor("the error box", [&] {
        for (HWND window : run.Windows(L"#32770"))
            if (IsWindowVisible(window))
                box = window;
        return box != nullptr || run.HasEnded();
    });
    if (box == nullptr)
        Fail("the program ended instead of showing the error box");
    return box;
}

// The started program at its entry window, as it is before the student
// does anything.
class Lab5Run {
public:
    explicit Lab5Run(const std::wstring& executable = lab5Exe)
        : run(executable)
    {
        entry = run.Window(L"TForm1");
        WaitFor("the entry window to show", [&] { return IsWindowVisible(entry) != FALSE; });
        edit = ChildOfClass(entry, L"Edit");
        button = ChildOfClass(entry, L"Button");
        if (edit == nullptr || button == nullptr)
            Fail("the entry window has no Edit and Button controls");
        // Made after the entry window has shown, with its table labelled.
        labWork = run.Window(L"TForm2");
        WaitFor("the table (TStringGrid) in the lab-work window",
                [&] { return (table = ChildOfClass(labWork, L"TStringGrid")) != nullptr; });
    }

    // Types the text over Edit1's and clicks the button.
    void Press(const std::wstring& text)
    {
        BringToFront(entry);
        Click(edit);
        WaitFor(
            "the focus in the entry box",
            [&] { return FocusOfThread(run.ThreadId()) == edit; },
            [&] { return "; it is in a window of class " + Narrow(ClassName(FocusOfThread(run.ThreadId()))); });
        PressKeys({VK_CONTROL, 'A'});
        Type(text);
        WaitFor(
            "the entry box to hold \"" + Narrow(text) + "\"",
            [&] { return WindowText(edit) == text; },
            [&] { return "; it holds \"" + Narrow(WindowText(edit)) + "\""; });
        Click(button);
    }

    // Expects the error box with the message, then closes it with Enter.
    void ExpectErrorBox(const std::wstring& caption, const std::wstring& message)
    {
        HWND box = ShownBox(run);
        const MessageBoxSeen seen = ReadMessageBox(box);
        EXPECT_EQ(Narrow(seen.caption), Narrow(caption));
        EXPECT_EQ(Narrow(seen.text), Narrow(message));
        EXPECT_EQ(seen.buttons, OkOnly);
        EXPECT_TRUE(seen.stopIcon) << "the box shows no stop icon";
        WaitFor("the error box to be active", [&] { return GetForegroundWindow() == box; });
        PressKeys({VK_RETURN});
        WaitFor("the error box to close", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
    }

    // Expects the press to have shown the filled table: the lab-work window
    // maximised, the entry window gone. Copies the whole table.
    std::wstring CopiedTable()
    {
        WaitFor("the lab-work window to show maximised", [&] { return IsWindowVisible(labWork) && IsZoomed(labWork); });
        WaitFor("the entry window to go", [&] { return !IsWindowVisible(entry); });
        EmptyTheClipboard();
        BringToFront(labWork);
        Click(table);
        WaitFor("the focus in the table", [&] { return FocusOfThread(run.ThreadId()) == table; });
        PressKeys({VK_CONTROL, 'A'});
        PressKeys({VK_CONTROL, 'C'});
        WaitFor("the table's text on the clipboard", [] { return ClipboardText().has_value(); });
        return *ClipboardText();
    }

    // Closes the window as a student does, with Alt+F4 on it.
    void CloseWithAltF4(HWND window)
    {
        BringToFront(window);
        PressKeys({VK_MENU, VK_F4});
        EXPECT_EQ(run.ExitCode(StepTimeout), 0u);
    }

    ProgramRun run;
    HWND entry, edit, button, labWork, table = nullptr;
};

KeyTable CommittedKey(const wchar_t* file, const std::string& entry)
{
    return KeyTableOf(FileText(keyFolder + L"\\" + file), entry);
}

void ExpectTable(const std::wstring& copied, const KeyTable& key)
{
    EXPECT_EQ(Narrow(copied), Narrow(AsCopiedText(key)));
    const std::optional<std::string> html = ClipboardHtml();
    ASSERT_TRUE(html.has_value()) << "no HTML Format on the clipboard";
    const std::string fragment = HtmlFragment(*html);
    EXPECT_NE(fragment.find("<table"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find(AsHtmlRows(key)), std::string::npos) << fragment;
}

// The mean length of the rows' runs of pixels nearer the text's colour than
// the background's: how wide the strokes of the text look.
double StrokeWidth(const ScreenPixels& pixels, COLORREF text, COLORREF background)
{
    const auto distance = [](COLORREF a, COLORREF b) {
        const int red = GetRValue(a) - GetRValue(b), green = GetGValue(a) - GetGValue(b),
                  blue = GetBValue(a) - GetBValue(b);
        return red * red + green * green + blue * blue;
    };
    int runs = 0, inked = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < pixels.Width(); ++x) {
            const COLORREF pixel = pixels.At(x, y);
            const bool ink = distance(pixel, text) < distance(pixel, background);
            runs += ink && !inRun;
            inked += ink;
            inRun = ink;
        }
    }
    return runs ? double(inked) / runs : 0;
}

// The same for the text drawn here, black on white, in the face at its
// regular weight as the system draws it.
double RegularStrokeWidth(const wchar_t* face, int height, bool italic, const std::wstring& text)
{
    HFONT font = CreateFontW(-height,
                             0,
                             0,
                             0,
                             FW_NORMAL,
                             italic,
                             FALSE,
                             FALSE,
                             RUSSIAN_CHARSET,
                             OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE,
                             face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previousFont = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx + 8;
    info.bmiHeader.biHeight = -(size.cy + 8);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    const RECT all{0, 0, size.cx + 8, size.cy + 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    const auto* pixels = static_cast<const RGBQUAD*>(bits);
    int runs = 0, inked = 0;
    for (int y = 0; y < all.bottom; ++y) {
        bool inRun = false;
        for (int x = 0; x < all.right; ++x) {
            const bool ink = pixels[y * all.right + x].rgbGreen < 128;
            runs += ink && !inRun;
            inked += ink;
            inRun = ink;
        }
    }
    SelectObject(dc, previousBitmap);
    SelectObject(dc, previousFont);
    DeleteObject(bitmap);
    DeleteObject(font);
    DeleteDC(dc);
    return runs ? double(inked) / runs : 0;
}

// The rectangle of the control's client area in screen coordinates, less
// a margin on every side.
RECT ClientOnScreen(HWND control, int margin, RECT client = {})
{
    if (IsRectEmpty(&client))
        GetClientRect(control, &client);
    POINT corners[2] = {{client.left + margin, client.top + margin}, {client.right - margin, client.bottom - margin}};
    MapWindowPoints(control, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Each run starts from the separator the test names, whatever the prefix
// had before.
class Lab5Exe : public testing::Test {
protected:
    void SetUp() override { WriteDecimalSeparator(L"."); }
};

// Only the entry window shows, centred on the screen (not on the work area
// above the panel that the test's display reserves) and on top, with the
// focus on its button; the lab-work window exists hidden; closing the entry
// window ends the program with 0.
TEST_F(Lab5Exe, StartsWithTheEntryWindowAloneCentredOnTopFocusOnTheButton)
{
    Lab5Run lab5;
    EXPECT_EQ(Narrow(WindowText(lab5.entry)), Narrow(EntryCaption));
    EXPECT_EQ(Narrow(WindowText(lab5.labWork)), Narrow(LabWorkCaption));
    EXPECT_EQ(Narrow(WindowText(lab5.edit)), "1");
    EXPECT_EQ(Narrow(WindowText(lab5.button)), Narrow(L"ВВОД"));
    EXPECT_EQ(lab5.run.ShownWindows(), std::vector<HWND>{lab5.entry}) << "more than the entry window shows";
    EXPECT_FALSE(IsWindowVisible(lab5.labWork));
    EXPECT_EQ(lab5.run.Windows(L"TApplication").size(), 1u);

    // 534 x 277 at 96 pixels per inch, scaled to this screen's density.
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int width = MulDiv(534, pixelsPerInch, 96), height = MulDiv(277, pixelsPerInch, 96);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_LT(work.bottom, screenHeight) << "the display reserves no panel";
    const RECT rect = WindowRect(lab5.entry);
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom - rect.top, height);
    EXPECT_EQ(rect.left, std::max(0, (screenWidth - width) / 2));
    EXPECT_EQ(rect.top, std::max(0, (screenHeight - height) / 2));
    EXPECT_TRUE(IsTopmost(lab5.entry));
    WaitFor("the focus on the button", [&] { return FocusOfThread(lab5.run.ThreadId()) == lab5.button; });

    lab5.CloseWithAltF4(lab5.entry);
}

// abc fails in the first trial: the box, modal, with the entry window's
// stay-on-top standing suspended; after OK the entry window is on top and
// takes 37, whose table is the key's after the failed press.
TEST_F(Lab5Exe, AFailedPressShowsTheErrorBoxAndTheEntryWindowTakesTheNextNumber)
{
    Lab5Run lab5;
    lab5.Press(L"abc");
    HWND box = ShownBox(lab5.run);
    EXPECT_TRUE(IsWindowVisible(lab5.labWork)) << "the lab-work window is not shown behind the box";
    EXPECT_FALSE(IsWindowEnabled(lab5.entry)) << "the entry window takes input while the box is open";
    EXPECT_FALSE(IsWindowEnabled(lab5.labWork)) << "the lab-work window takes input while the box is open";
    EXPECT_FALSE(IsTopmost(lab5.entry)) << "the entry window stays on top over the box";
    // Ctrl+C on the box copies its text, as on every message box.
    EmptyTheClipboard();
    WaitFor("the error box to be active", [&] { return GetForegroundWindow() == box; });
    PressKeys({VK_CONTROL, 'C'});
    WaitFor(
        "the box's text on the clipboard",
        [&] {
            const std::optional<std::wstring> text = ClipboardText();
            return text && text->find(AbcMessage) != std::wstring::npos;
        },
        [] { return "; it holds \"" + Narrow(ClipboardText().value_or(L"")) + "\""; });
    lab5.ExpectErrorBox(L"lab5", AbcMessage);
    WaitFor("the entry window back on top", [&] { return IsTopmost(lab5.entry) && IsWindowEnabled(lab5.entry); });
    WaitFor("the lab-work window to be active again",
            [&] { return ActiveOfThread(lab5.run.ThreadId()) == lab5.labWork; });

    lab5.Press(L"37");
    const KeyTable key = KeyTableOf(RunKey(lab5Key, L"--format tsv --separator . --after-failed abc -- 37"), "37");
    ExpectTable(lab5.CopiedTable(), key);
    lab5.CloseWithAltF4(lab5.labWork);
}

// 37 at once gives the committed key's table; closing the lab-work window
// ends the program with 0.
TEST_F(Lab5Exe, APressWith37FillsTheKeysTable)
{
    Lab5Run lab5;
    lab5.Press(L"37");
    ExpectTable(lab5.CopiedTable(), CommittedKey(L"full_stop.tsv", "37"));
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// Tab and Shift+Tab go round every control of each window, Ctrl+Tab too in
// the lab-work window's memo, which takes none of them as a character.
TEST_F(Lab5Exe, TabAndShiftTabReachEveryControlOfBothWindows)
{
    Lab5Run lab5;
    const auto expectFocusAfter = [&](std::initializer_list<WORD> keys, HWND control, const char* name) {
        PressKeys(keys);
        WaitFor(
            std::string("the focus on ") + name,
            [&] { return FocusOfThread(lab5.run.ThreadId()) == control; },
            [&] { return "; it is in a window of class " + Narrow(ClassName(FocusOfThread(lab5.run.ThreadId()))); });
    };
    BringToFront(lab5.entry);
    WaitFor("the focus on the button", [&] { return FocusOfThread(lab5.run.ThreadId()) == lab5.button; });
    expectFocusAfter({VK_TAB}, lab5.edit, "the entry box");
    expectFocusAfter({VK_TAB}, lab5.button, "the button");
    expectFocusAfter({VK_SHIFT, VK_TAB}, lab5.edit, "the entry box");
    expectFocusAfter({VK_SHIFT, VK_TAB}, lab5.button, "the button");

    lab5.Press(L"37");
    WaitFor("the entry window to go", [&] { return !IsWindowVisible(lab5.entry); });
    HWND memo = ChildOfClass(lab5.labWork, L"Edit");
    ASSERT_NE(memo, nullptr);
    WaitFor("the focus in the memo", [&] { return FocusOfThread(lab5.run.ThreadId()) == memo; });
    const std::wstring text = WindowText(memo);
    expectFocusAfter({VK_TAB}, lab5.table, "the table");
    expectFocusAfter({VK_TAB}, memo, "the memo");
    expectFocusAfter({VK_SHIFT, VK_TAB}, lab5.table, "the table");
    expectFocusAfter({VK_SHIFT, VK_TAB}, memo, "the memo");
    expectFocusAfter({VK_CONTROL, VK_TAB}, lab5.table, "the table");
    expectFocusAfter({VK_CONTROL, VK_SHIFT, VK_TAB}, memo, "the memo");
    EXPECT_EQ(Narrow(WindowText(memo)), Narrow(text)) << "a tab went into the memo's text";
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// The lines between the cells, in the header and the data area alike, in
// the grey worked out apart from the program for wine's colours (button
// face 245, window white, text black): the lightest grey that stands out
// from white by WCAG 2's 3:1 (the face itself gives 1.1:1).
TEST_F(Lab5Exe, TheTablesGridLinesStandOutFromItsCells)
{
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(245, 245, 245));
    ASSERT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    Lab5Run lab5;
    lab5.Press(L"37");
    WaitFor("the entry window to go", [&] { return !IsWindowVisible(lab5.entry); });
    BringToFront(lab5.labWork);
    POINT origin{0, 0};
    ClientToScreen(lab5.table, &origin);
    // 96 pixels per inch: column 0 is 190 wide, the others 55, the rows 35,
    // each followed by its line.
    const RECT area{origin.x, origin.y, origin.x + 471, origin.y + 144};
    const auto shown = [](COLORREF colour) {
        return "(" + std::to_string(GetRValue(colour)) + ", " + std::to_string(GetGValue(colour)) + ", "
               + std::to_string(GetBValue(colour)) + ")";
    };
    WaitFor(
        "the table's data cells to be painted",
        [&] { return ScreenPixels(area).At(270, 100) == RGB(255, 255, 255); },
        [&] { return "; a data cell shows " + shown(ScreenPixels(area).At(270, 100)); });
    const ScreenPixels table(area);
    const struct {
        const char* where;
        int x, y;
    } lines[] = {
        {"after the header column, in a data row", 190, 90},
        {"between data columns", 302, 90},
        {"between data rows", 270, 107},
        {"below the header row, in the header column", 100, 35},
        {"between header cells of the header row", 246, 17},
        {"after the last row", 270, 143},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.where);
        const COLORREF seen = table.At(line.x, line.y);
        EXPECT_EQ(seen, RGB(148, 148, 148)) << shown(seen);
    }
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// The instructions' panel, whose memo fills its interior and hides no ring:
// inside its sunken edge, 12 raised rings (highlight at the top and left,
// shadow at the right and bottom, the right and bottom edges taking the
// top-right and bottom-left corners), a 12-pixel band of button face, and
// 12 lowered rings, the colours reversed.
TEST_F(Lab5Exe, ThePanelsBevelsRingByRing)
{
    Lab5Run lab5;
    lab5.Press(L"37");
    WaitFor("the entry window to go", [&] { return !IsWindowVisible(lab5.entry); });
    BringToFront(lab5.labWork);
    const HWND panel = GetParent(ChildOfClass(lab5.labWork, L"Edit"));
    RECT client;
    GetClientRect(panel, &client);
    ASSERT_EQ(client.right, 485);
    ASSERT_EQ(client.bottom, 469);
    POINT origin{0, 0};
    ClientToScreen(panel, &origin);
    const RECT area{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   dark = GetSysColor(COLOR_BTNSHADOW);
    WaitFor("the panel to be painted", [&] { return ScreenPixels(area).At(18, 200) == face; });
    const ScreenPixels pixels(area);
    const int w = client.right, h = client.bottom;
    struct Ring {
        int from, to;
        COLORREF topLeft, bottomRight;
    };
    for (const Ring& ring : {Ring{0, 11, light, dark}, Ring{12, 23, face, face}, Ring{24, 35, dark, light}}) {
        for (int d = ring.from; d <= ring.to; ++d) {
            SCOPED_TRACE(d);
            EXPECT_EQ(pixels.At(d, h / 2), ring.topLeft) << "left";
            EXPECT_EQ(pixels.At(w / 2, d), ring.topLeft) << "top";
            EXPECT_EQ(pixels.At(d, d), ring.topLeft) << "top-left corner";
            EXPECT_EQ(pixels.At(w - 1 - d, h / 2), ring.bottomRight) << "right";
            EXPECT_EQ(pixels.At(w / 2, h - 1 - d), ring.bottomRight) << "bottom";
            EXPECT_EQ(pixels.At(w - 1 - d, d), ring.bottomRight) << "top-right corner";
            EXPECT_EQ(pixels.At(d, h - 1 - d), ring.bottomRight) << "bottom-left corner";
            EXPECT_EQ(pixels.At(w - 1 - d, h - 1 - d), ring.bottomRight) << "bottom-right corner";
        }
    }
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// The texts that the windows' descriptions make bold look bold at 96
// pixels per inch: their strokes at least a fifth wider than the same text's
// in the regular face as the system draws it (each with the face, height
// and slant of its window's description; the table's header cell in the
// grid's font).
TEST_F(Lab5Exe, TheBoldTextsLookBold)
{
    Lab5Run lab5;
    BringToFront(lab5.entry);
    PressKeys({VK_TAB});  // the button's focus frame away from its text
    WaitFor("the focus in the entry box", [&] { return FocusOfThread(lab5.run.ThreadId()) == lab5.edit; });
    HWND label = ChildOfClass(lab5.entry, L"Static");
    ASSERT_NE(label, nullptr);
    const COLORREF skyBlue = RGB(166, 202, 240), face = GetSysColor(COLOR_BTNFACE), text = GetSysColor(COLOR_BTNTEXT);
    const struct {
        const char* what;
        RECT area;
        COLORREF text, background;
        const wchar_t* face;
        int height;
        bool italic;
        std::wstring shown;
    } entryTexts[] = {
        {"Label1", ClientOnScreen(label, 0), RGB(255, 0, 0), skyBlue, L"Arial Black", 16, false, WindowText(label)},
        {"Button1", ClientOnScreen(lab5.button, 4), text, face, L"MS Sans Serif", 11, false, L"ВВОД"},
    };
    for (const auto& shown : entryTexts) {
        SCOPED_TRACE(shown.what);
        const double bold = StrokeWidth(ScreenPixels(shown.area), shown.text, shown.background);
        const double regular = RegularStrokeWidth(shown.face, shown.height, shown.italic, shown.shown);
        EXPECT_GE(bold, 1.2 * regular) << "strokes " << bold << " pixels wide, the regular face's " << regular;
    }

    lab5.Press(L"37");
    WaitFor("the entry window to go", [&] { return !IsWindowVisible(lab5.entry); });
    BringToFront(lab5.labWork);
    // The header cell (0, 1): 190 x 35 below the first row and its line,
    // inside its raised edge.
    const RECT cell = ClientOnScreen(lab5.table, 2, {0, 36, 190, 71});
    WaitFor("the table's labels to be painted", [&] { return StrokeWidth(ScreenPixels(cell), text, face) > 0; });
    const double bold = StrokeWidth(ScreenPixels(cell), text, face);
    const double regular = RegularStrokeWidth(L"Arial", 13, true, L"ТОЛЩИНА ПЛАСТИНЫ, (мм)");
    EXPECT_GE(bold, 1.2 * regular) << "the table's strokes " << bold << " pixels wide, the regular face's " << regular;
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// A screen reader reads the table by its name, and each value with the
// label of its row and the number of its trial: 6 columns by 4 rows.
TEST_F(Lab5Exe, AScreenReaderReadsEachValueWithItsRowAndTrial)
{
    Lab5Run lab5;
    lab5.Press(L"37");
    WaitFor("the entry window to go", [&] { return IsWindowVisible(lab5.entry) == FALSE; });
    const KeyTable key = CommittedKey(L"full_stop.tsv", "37");
    const AccessibleSeen seen = ReadAccessible(lab5.table);
    EXPECT_FALSE(seen.name.empty());
    ASSERT_EQ(seen.childNames.size(), 24u);
    const auto value = [&](std::size_t row, std::size_t trial) {
        return key[row][trial - 1].substr(key[row][trial - 1].find_first_not_of(' '));
    };
    EXPECT_EQ(Narrow(seen.childNames[1 * 6 + 1]), "ТОЛЩИНА ПЛАСТИНЫ, (мм), 1: " + value(1, 1));
    EXPECT_EQ(Narrow(seen.childNames[3 * 6 + 5]), "НИЖН. МЕТКА, h2 (мм), 5: " + value(3, 5));
    EXPECT_EQ(Narrow(seen.childNames[1 * 6]), "ТОЛЩИНА ПЛАСТИНЫ, (мм)");
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// The entry window needs neither a screen reader's DLLs nor the picture's
// decoder nor the common controls, so start-up loads none of them. A
// screen reader's first request to the entry box loads the annotation
// service, which gives the box its name (wine's service sets none, so the
// name is not read back here), and the diagram's first paint its decoder.
TEST_F(Lab5Exe, TheEntryWindowStartsWithoutTheDllsOfAScreenReaderAndThePicture)
{
    Lab5Run lab5;
    const auto loaded = [&](const wchar_t* dll) {
        const std::vector<std::wstring> dlls = lab5.run.LoadedDlls();
        return std::find(dlls.begin(), dlls.end(), dll) != dlls.end();
    };
    for (const wchar_t* dll : {L"comctl32.dll", L"oleacc.dll", L"oleaut32.dll", L"windowscodecs.dll"})
        EXPECT_FALSE(loaded(dll)) << Narrow(dll) << " is loaded at start-up";

    ReadAccessible(lab5.edit);
    WaitFor("the annotation service to be loaded", [&] { return loaded(L"oleacc.dll"); });
    lab5.Press(L"37");
    WaitFor("the diagram's decoder to be loaded", [&] { return loaded(L"windowscodecs.dll"); });
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// An overflow fails after the first value is drawn: the next press goes on
// from there, as the key's tables after a failed 1E4932 give it.
TEST_F(Lab5Exe, AnOverflowShowsItsBoxAndTheNextPressGoesOnFromIt)
{
    WriteDecimalSeparator(L",");
    Lab5Run lab5;
    lab5.Press(L"1E4932");
    lab5.ExpectErrorBox(L"lab5", OverflowMessage);
    lab5.Press(L"37");
    ExpectTable(lab5.CopiedTable(), CommittedKey(L"after_failed.tsv", "37"));
    lab5.CloseWithAltF4(lab5.labWork);
}

// A press after a failed one while the student has minimised the lab-work
// window, with its minimise button, brings it back maximised.
TEST_F(Lab5Exe, APressBringsTheMinimisedLabWorkWindowBackMaximised)
{
    Lab5Run lab5;
    lab5.Press(L"abc");
    lab5.ExpectErrorBox(L"lab5", AbcMessage);
    PostMessageW(lab5.labWork, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    WaitFor("the lab-work window to be minimised", [&] { return IsIconic(lab5.labWork) != FALSE; });
    lab5.Press(L"37");
    WaitFor("the lab-work window to come back", [&] { return !IsIconic(lab5.labWork); });
    const KeyTable key = KeyTableOf(RunKey(lab5Key, L"--format tsv --separator . --after-failed abc -- 37"), "37");
    ExpectTable(lab5.CopiedTable(), key);
    PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
    EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
}

// The outer rectangle as "W x H at X,Y".
std::string Shown(const RECT& r)
{
    return std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top) + " at " + std::to_string(r.left)
           + "," + std::to_string(r.top);
}

// Restored, by Windows' own command or by the window manager's restore
// button (which wmctrl asks for as the button does), the maximised lab-work
// window comes back to its designed place and size, frame included.
TEST_F(Lab5Exe, TheMaximisedLabWorkWindowRestoresToItsDesignedPlace)
{
    const RECT designed{263, 196, 263 + 870, 196 + 500};
    const auto restoresTo = [&](HWND window, const RECT& expected) {
        RECT now{};
        WaitFor(
            "the lab-work window to be restored",
            [&] { return !IsZoomed(window); },
            [&] { return "; it is " + Shown((GetWindowRect(window, &now), now)); });
        WaitFor(
            "the lab-work window at " + Shown(expected),
            [&] { return GetWindowRect(window, &now) && EqualRect(&now, &expected); },
            [&] { return "; it is " + Shown(now); });
    };
    {
        SCOPED_TRACE("SW_RESTORE");
        Lab5Run lab5;
        lab5.Press(L"37");
        WaitFor("the lab-work window to show maximised", [&] { return IsZoomed(lab5.labWork) != FALSE; });
        ShowWindowAsync(lab5.labWork, SW_RESTORE);
        restoresTo(lab5.labWork, designed);
        lab5.CloseWithAltF4(lab5.labWork);
    }
    {
        SCOPED_TRACE("the window manager's restore");
        Lab5Run lab5;
        lab5.Press(L"37");
        // Settled, with the table filled and the focus in it.
        lab5.CopiedTable();
        // Wine keeps the X window of each top-level window in this property.
        const auto xWindow = reinterpret_cast<UINT_PTR>(GetPropW(lab5.labWork, L"__wine_x11_whole_window"));
        ASSERT_NE(xWindow, 0u) << "no X window for the lab-work window";
        // Once the window manager has taken the window in (its WM_STATE), as
        // the button can only be pressed then.
        const std::wstring window = std::to_wstring(xWindow);
        std::wstring command = L"/bin/sh -c \"timeout 30 sh -c 'until xprop -id " + window
                               + L" WM_STATE | grep -q Normal; do sleep 0.1; done'; wmctrl -i -r " + window
                               + L" -b remove,maximized_vert,maximized_horz\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(
            L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            << "starting wmctrl: error " << GetLastError();
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        restoresTo(lab5.labWork, designed);
        lab5.CloseWithAltF4(lab5.labWork);
    }
}

// The separator of the regional settings at start; one that cannot stand in
// a number (a digit, a space) gives ".".
TEST_F(Lab5Exe, TheTableUsesTheRegionalSeparator)
{
    const struct {
        const wchar_t* setting;
        const wchar_t* key;
    } cases[] = {{L",", L"comma.tsv"}, {L"5", L"full_stop.tsv"}, {L" ", L"full_stop.tsv"}};
    for (const auto& setting : cases) {
        SCOPED_TRACE("sDecimal \"" + Narrow(setting.setting) + "\"");
        WriteDecimalSeparator(setting.setting);
        Lab5Run lab5;
        lab5.Press(L"37");
        ExpectTable(lab5.CopiedTable(), CommittedKey(setting.key, "37"));
        PostMessageW(lab5.labWork, WM_CLOSE, 0, 0);
        EXPECT_EQ(lab5.run.ExitCode(StepTimeout), 0u);
    }
}

// The separator read again when the settings change or the taskbar starts
// again is still the user's own, not the language's default.
TEST_F(Lab5Exe, TheSeparatorReadAgainOnABroadcastIsTheUsersOwn)
{
    WriteDecimalSeparator(L",");
    Lab5Run lab5;
    BroadcastSettingsChange();
    BroadcastTaskbarCreated();
    lab5.Press(L"37");
    ExpectTable(lab5.CopiedTable(), CommittedKey(L"comma.tsv", "37"));
    lab5.CloseWithAltF4(lab5.labWork);
}

// Changed while the program runs, the separator reaches the next press
// through the settings-change broadcast. Disabled under wine: wine 8 keeps
// a program's regional settings as it first read them, renewed only by the
// program's own SetLocaleInfo, so no program there sees another's change.
// On Windows run it with --gtest_also_run_disabled_tests.
TEST_F(Lab5Exe, DISABLED_ASettingsChangeGivesTheNextPressTheNewSeparator)
{
    Lab5Run lab5;
    lab5.Press(L"abc");
    lab5.ExpectErrorBox(L"lab5", AbcMessage);
    ChangeDecimalSeparator(L",");
    lab5.Press(L"37");
    ExpectTable(lab5.CopiedTable(), CommittedKey(L"comma.tsv", "37"));
    lab5.CloseWithAltF4(lab5.labWork);
}

// The title, the boxes' caption, is the executable's name up to its first
// full stop, its first character as it is and the others in lower case.
TEST_F(Lab5Exe, TheBoxCaptionIsTheTitleFromTheExecutablesName)
{
    wchar_t temporary[MAX_PATH]{};
    GetTempPathW(MAX_PATH, temporary);
    const struct {
        const wchar_t* name;
        const wchar_t* title;
    } cases[] = {{L"LAB5.EXE", L"Lab5"}, {L"lab.work.exe", L"lab"}};
    for (const auto& copy : cases) {
        SCOPED_TRACE(Narrow(copy.name));
        const std::wstring path = std::wstring(temporary) + copy.name;
        ASSERT_TRUE(CopyFileW(lab5Exe.c_str(), path.c_str(), FALSE)) << "copying lab5.exe: " << GetLastError();
        {
            Lab5Run renamed(path);
            renamed.Press(L"abc");
            renamed.ExpectErrorBox(copy.title, AbcMessage);
            PostMessageW(renamed.entry, WM_CLOSE, 0, 0);
            EXPECT_EQ(renamed.run.ExitCode(StepTimeout), 0u);
        }
        DeleteFileW(path.c_str());
    }
}

}  // namespace

// Usage: lab5_exe_test [GoogleTest flags] LAB5_EXE KEY_REFERENCE_FOLDER LAB5_KEY_EXE
int wmain(int argc, wchar_t* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: lab5_exe_test [GoogleTest flags] LAB5_EXE KEY_REFERENCE_FOLDER LAB5_KEY_EXE\n");
        return 2;
    }
    lab5Exe = argv[1];
    keyFolder = argv[2];
    lab5Key = argv[3];
    // A failed step throws; GoogleTest reports its message as the test's
    // failure, and the runs of the test's scope end their programs.
    return RUN_ALL_TESTS();
}
