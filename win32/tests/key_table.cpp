/*
 * Takes the expected table from the answer key's tab-separated lines and renders it in the two
 * forms a copied table has on the clipboard. The lines come from a file through FileText or from a
 * run of lab5-key through RunKey. KeyTableOf picks one entry's rows out of them, and AsCopiedText
 * and AsHtmlRows turn the data rows into text. A step that cannot be done ends in Fail.
 */
#include "key_table.h"

#include "utf8.h"
#include "waiting.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <windows.h>

namespace lab5::driver {

namespace {

// getline gives no field after a final tab, so that empty one is added by hand: "a", tab, "b", tab
// makes three fields.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

std::string WithoutLeadingSpaces(const std::string& text)
{
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

KeyTable KeyTableOf(const std::string& tsv, const std::string& entry)
{
    KeyTable table(4);
    std::stringstream lines(tsv);
    for (std::string line; std::getline(lines, line);) {
        // The tsv may have CR LF line ends, and getline removes only the LF; a CR left here would
        // stay in the fifth trial's text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = Fields(line);
        // A line needs the entry, a row digit and five texts. For entry 37, a line with "37" and
        // "2" fills table[2]; the row marked n is passed over. If a row occurs twice, the later
        // line replaces the earlier.
        if (fields.size() == 7 && fields[0] == entry && fields[1].size() == 1 && fields[1][0] >= '0'
            && fields[1][0] <= '3')
            table[fields[1][0] - '0'].assign(fields.begin() + 2, fields.end());
    }
    // A row that was missing or had the wrong number of fields is still empty here.
    for (const auto& row : table)
        if (row.empty())
            Fail("the answer key has no full table for the entry " + entry);
    return table;
}

std::string FileText(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file)
        Fail("reading " + Narrow(path));
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string RunKey(const std::wstring& lab5Key, const std::wstring& arguments)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 65536))
        Fail("making a pipe for lab5-key");
    // Only the write end is for the child; the read end stays with this process.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // CreateProcessW may write into its command line, so it gets a modifiable string. The quotes
    // keep a path with spaces as one argument.
    std::wstring commandLine = L"\"" + lab5Key + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(lab5Key.c_str(),
                                        commandLine.data(),
                                        nullptr,
                                        nullptr,
                                        TRUE,
                                        CREATE_NO_WINDOW,
                                        nullptr,
                                        nullptr,
                                        &startup,
                                        &process);
    // The child has its own copy of the write end. With this one left open, ReadFile below would
    // wait for more instead of reporting the end of the output.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        Fail("starting " + Narrow(lab5Key) + ": error " + std::to_string(GetLastError()));
    }
    // The table of one entry fits the pipe's buffer, so the key can end
    // before its output is read, and the wait is bounded.
    const DWORD waited = WaitForSingleObject(process.hProcess, 30000);
    // After a timeout the process is stopped and its output left unread; the failure is reported
    // once the handles are closed.
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    std::string output;
    char buffer[4096];
    DWORD read = 0;
    while (waited == WAIT_OBJECT_0 && ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        output.append(buffer, read);
    CloseHandle(readEnd);
    // Starts as a failure, so an exit code that cannot be read does not pass for 0.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != WAIT_OBJECT_0)
        Fail("lab5-key " + Narrow(arguments) + " did not end within 30 s");
    if (code != 0)
        Fail("lab5-key " + Narrow(arguments) + " ended with " + std::to_string(code));
    return output;
}

// Starts at row 1, as row 0 is the header. Separators stand only between items: cells " 1.5" and
// "2" give "1.5", tab, "2", and no CR LF follows the last row.
std::wstring AsCopiedText(const KeyTable& table)
{
    std::string text;
    for (size_t row = 1; row < table.size(); ++row) {
        if (row > 1)
            text += "\r\n";
        for (size_t column = 0; column < table[row].size(); ++column)
            text += (column > 0 ? "\t" : "") + WithoutLeadingSpaces(table[row][column]);
    }
    return Wide(text);
}

// Nothing stands between the tags, so a search for this string matches only HTML written just as
// tightly, with no attributes on its rows or cells.
std::string AsHtmlRows(const KeyTable& table)
{
    std::string html;
    for (size_t row = 1; row < table.size(); ++row) {
        html += "<tr>";
        for (const std::string& text : table[row])
            html += "<td>" + WithoutLeadingSpaces(text) + "</td>";
        html += "</tr>";
    }
    return html;
}

}  // namespace lab5::driver
