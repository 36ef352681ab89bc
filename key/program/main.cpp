// lab5-key: the answer key for teachers who grade the lab reports.
#include "answer_key.h"
#include "decimal_separator.h"
#include "input_file.h"
#include "key_options.h"
#include "key_requests.h"
#ifdef LAB5_KEY_GETTEXT
#include "message_language.h"
#endif
#include "output_descriptor.h"
#include "roster_file_kind.h"
#include "roster_overwrite.h"
#include "roster_reading.h"
#include "shown_text.h"
#include "stream_formats.h"
#include "translated_message.h"
#include "workbook_file.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#ifdef LAB5_KEY_PDF
#include "memory_limits.h"
#include "offscreen_application.h"
#include "output_file.h"
#include "pdf_output.h"
#endif

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace lab5;

namespace {

const int StandardOutputDescriptor = 1;

std::string StandardOutput()
{
    return Translated("standard output");
}

// A standard descriptor the program was started without is taken by
// /dev/null opened for reading: no file opened later lands on it, and a write
// to it still fails (EBADF) as a write to a closed one does.
void ReserveClosedStandardDescriptors()
{
#ifndef _WIN32
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1)
            open("/dev/null", O_RDONLY);
    }
#endif
}

std::string RosterShownName(const std::string& path)
{
    return path == "-" ? Translated("standard input") : ShownText(path);
}

#ifdef LAB5_KEY_PDF

// Today's date as a grading sheet shows it, in the local time.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char date[16] = "";
    if (local)
        std::strftime(date, sizeof date, "%d.%m.%Y", local);
    return date;
}

// The name of the roster's file without its folders, as the sheet shows it.
std::string RosterFileName(const std::string& path)
{
    if (path == "-")
        return "стандартный ввод";
#ifdef _WIN32
    const std::size_t folder = path.find_last_of("/\\");
#else
    const std::size_t folder = path.find_last_of('/');
#endif
    return folder == std::string::npos ? path : path.substr(folder + 1);
}

// The roster's lines about its rows that gave no student and its doubts, as
// standard error has them, for the sheet's first page.
std::vector<std::string> SheetProblems(const Roster& roster, const std::string& path)
{
    std::vector<std::string> lines;
    for (const RosterProblem& problem : roster.problems) {
        if (!problem.note)
            lines.push_back(DescribedProblem(RosterShownName(path), problem));
    }
    return lines;
}

// Fonts and painting need a Qt application but never a display: Qt's
// offscreen platform serves, so a key can be made in a terminal session, on
// a server or on any desktop. What could make Qt fail on its way is checked
// before it starts.
int WritePdfKey(const KeyOptions& options, const Roster* roster, const NumberFormat& format, char* program)
{
    const std::vector<KeyRequest> requests = RequestsOf(options.entries, roster);
    CheckOutputDescriptor(options.output);
    ReservePdfMemory(requests.size());
    // Kept for the whole run: Qt's failure may come later.
    static const std::string failure =
        "lab5-key: " + std::string(Translated("the PDF cannot be drawn: Qt's offscreen platform did not start"));
    const auto application = StartOffscreenApplication(program, failure.c_str());
    std::vector<AnswerKey> keys;
    bool anyFailed = false;
    for (const KeyRequest& request : requests) {
        keys.push_back(MakeAnswerKey(request.entry, format, options.failedBefore));
        anyFailed |= keys.back().failed;
    }
    if (roster)
        WriteRosterPdf(options.output,
                       roster->students,
                       keys,
                       SheetProblems(*roster, *options.roster),
                       RosterFileName(*options.roster),
                       Today());
    else
        WritePdf(options.output, keys);
    if (options.output == "-")
        CloseChecked(StandardOutputDescriptor, StandardOutput());
    return anyFailed ? 1 : 0;
}

#else

int WritePdfKey(const KeyOptions&, const Roster*, const NumberFormat&, char*)
{
    std::cerr << "lab5-key: " << Translated("the pdf format is not built into this lab5-key (it was built without Qt)")
              << '\n';
    return 2;
}

#endif

// Each entry is written as soon as it is made, so a failure later on keeps
// what came before.
int WriteStreamKey(const KeyOptions& options, const Roster* roster, const NumberFormat& format)
{
    bool anyFailed = false;
    for (const KeyRequest& request : RequestsOf(options.entries, roster)) {
        const AnswerKey key = MakeAnswerKey(request.entry, format, options.failedBefore);
        anyFailed |= key.failed;
        std::string out;
        WriteInFormat(out, options.format, key, request.student);
        WriteAll(StandardOutputDescriptor, out, StandardOutput());
    }
    CloseChecked(StandardOutputDescriptor, StandardOutput());
    return anyFailed ? 1 : 0;
}

// The regional settings' separator where it can stand in a number's text;
// otherwise "." and a line that says so, as the key's tables would be read
// with the settings' own: a character the rule refuses, or one of more than
// a byte (U+066B, the Arabic decimal separator). Settings that cannot be read
// give "." as the C locale's, without a word.
char KeySeparatorFromSettings()
{
    const std::optional<std::string> regional = RegionalDecimalSeparatorText();
    if (regional && (regional->size() != 1 || !IsDecimalSeparator((*regional)[0])))
        std::cerr << "lab5-key: "
                  << Formatted(Translated("the regional settings' decimal separator '%s' cannot stand in a number; "
                                          "using '.'"),
                               {ShownText(*regional)})
                  << '\n';
    return UserDecimalSeparator();
}

// The roster of a text or of a workbook's sheet, by what the bytes are.
Roster ReadRosterBytes(const std::string& bytes, const RosterColumns& columns, const std::optional<std::string>& sheet)
{
    if (RosterFileKindOf(bytes) == RosterFileKind::Zip)
        return ReadWorkbookRoster(bytes, columns, sheet);
    if (sheet)
        throw SheetOfText("--sheet");
    return ReadRoster(bytes, columns);
}

// The roster, with a line on standard error for each row that gives no
// student and each doubt or note about its reading; nothing, after a line
// with the reason, where it cannot be read.
std::optional<Roster> ReadRosterFile(const std::string& path, const RosterColumns& columns,
                                     const std::optional<std::string>& sheet)
{
    try {
        Roster roster = ReadRosterBytes(ReadInputFile(path, RosterSizeLimit), columns, sheet);
        for (const RosterProblem& problem : roster.problems)
            std::cerr << "lab5-key: " << DescribedProblem(RosterShownName(path), problem) << '\n';
        return roster;
    } catch (const std::runtime_error& e) {
        // InputError or RosterTextError: the file, or its text.
        std::cerr << "lab5-key: " << UnreadableRosterMessage(RosterShownName(path), e.what()) << '\n';
    }
    return std::nullopt;
}

int Run(int argc, char** argv)
{
    const KeyOptions options = ParseKeyOptions({argv + 1, argv + argc});
    if (options.help) {
        WriteAll(StandardOutputDescriptor, KeyUsage(), StandardOutput());
        CloseChecked(StandardOutputDescriptor, StandardOutput());
        return 0;
    }
    if (options.roster && OutputIsRoster(options.output, *options.roster)) {
        std::cerr << "lab5-key: "
                  << Formatted(Translated("--output names the roster %s, which it would write over"),
                               {RosterShownName(*options.roster)})
                  << '\n';
        return 2;
    }
    std::optional<Roster> roster;
    if (options.roster) {
        roster = ReadRosterFile(*options.roster, options.columns.value_or(RosterColumns{}), options.sheet);
        if (!roster)
            return 2;
        if (roster->students.empty()) {
            std::cerr << "lab5-key: " << EmptyRosterMessage(RosterShownName(*options.roster)) << '\n';
            return 1;
        }
    }
    const NumberFormat format{options.separator ? *options.separator : KeySeparatorFromSettings()};
    const Roster* const students = roster ? &*roster : nullptr;
    const int status = options.format == KeyFormat::Pdf ? WritePdfKey(options, students, format, argv[0])
                                                        : WriteStreamKey(options, students, format);
    return std::max(status, roster && HasProblems(*roster) ? 1 : 0);
}

// Exit status: 0 when every entry gave a table and everything was written,
// 1 when an entry or a roster's row failed, the roster's reading is in
// doubt or the output could not be written whole, 2 for a command line that
// cannot be taken or a roster that cannot be read or would be written over.
// A reader of standard output that has gone ends the program by SIGPIPE, as
// it ends any filter; where that signal is ignored, the write fails and the
// status is 1.
int Main(int argc, char** argv)
{
    ReserveClosedStandardDescriptors();
#ifdef LAB5_KEY_GETTEXT
    UseUsersMessageLanguage();
#endif
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails with EFBIG, which is reported,
    // instead of the signal ending the program with a core dump.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef _WIN32
    // The same bytes on every system: lines end as written ("\n", and "\r\n"
    // in csv), not with a "\r" added before each "\n" by Windows' text mode.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    try {
        return Run(argc, argv);
    } catch (const UsageError& e) {
        // The messages name what was given: options, values, file names.
        std::cerr << "lab5-key: " << ShownText(e.what()) << '\n' << KeyUsage();
        return 2;
    } catch (const ReaderGone&) {
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "lab5-key: " << Translated("out of memory") << '\n';
    } catch (const std::exception& e) {
        std::cerr << "lab5-key: " << ShownText(e.what()) << '\n';
    } catch (...) {
        std::cerr << "lab5-key: " << Translated("stopped by an unknown error") << '\n';
    }
    return 1;
}

#ifdef _WIN32

std::string Utf8FromWide(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// A console shows the bytes written to it in its output code page: UTF-8
// while the key runs, the user's own again afterwards. A file or a pipe gets
// the same bytes either way.
class Utf8Console {
public:
    Utf8Console()
    {
        if (previous_ != 0)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console()
    {
        if (previous_ != 0)
            SetConsoleOutputCP(previous_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    const UINT previous_ = GetConsoleOutputCP();
};

}  // namespace

// Windows hands main its arguments in the ANSI code page, which cannot hold
// most of what a teacher may type; wmain has them as typed, in UTF-16, and
// the key works in UTF-8 as on every other system.
int wmain(int argc, wchar_t** wideArgv)
{
    std::vector<std::string> arguments(argc);
    std::transform(wideArgv, wideArgv + argc, arguments.begin(), Utf8FromWide);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const Utf8Console console;
    return Main(argc, argv.data());
}

#else

}  // namespace

int main(int argc, char** argv)
{
    return Main(argc, argv);
}

#endif
