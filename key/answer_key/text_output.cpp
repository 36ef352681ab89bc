#include "text_output.h"

#include "measurement_table.h"
#include "shown_text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace lab5 {

namespace {

constexpr std::size_t CellWidth = 10;

// Width on screen: the texts are UTF-8, one column per code point.
std::size_t Width(std::string_view text)
{
    return std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

void Pad(std::string& out, std::size_t count)
{
    out.append(count, ' ');
}

// The table under a heading already written.
void WriteTable(std::string& out, const AnswerKey& key)
{
    if (key.failed) {
        // As the error box shows it, which is what the student saw, with
        // nothing in it that a terminal would take for a command.
        out += "  ошибка: " + ShownMessage(key.error) + "\n\n";
        return;
    }
    std::size_t labelWidth = 0;
    for (std::string_view label : KeyLineLabels)
        labelWidth = std::max(labelWidth, Width(label));

    auto writeRow = [&](std::string_view label, const TrialCells& cells) {
        out += label;
        Pad(out, labelWidth - Width(label));
        for (const std::string& cell : cells) {
            const std::string_view text = CellValue(cell);
            Pad(out, CellWidth > Width(text) ? CellWidth - Width(text) : 1);
            out += text;
        }
        out += '\n';
    };
    for (int line = 0; line < KeyLines; ++line)
        writeRow(KeyLineLabels[line], KeyLineCells(key, line));
    out += '\n';
}

}  // namespace

void WriteText(std::string& out, const AnswerKey& key)
{
    out += "Номер " + ShownText(key.entry) + '\n';
    WriteTable(out, key);
}

void WriteStudentText(std::string& out, const RosterStudent& student, const AnswerKey& key)
{
    out += ShownText(student.name) + " — номер " + ShownText(key.entry) + " (зачётная книжка "
           + ShownText(student.number) + ")\n";
    WriteTable(out, key);
}

}  // namespace lab5
