#pragma once
// What the table must hold, from the answer key: the committed key files
// (key/reference) or lab5-key's own tsv, never from the program under test.
// A key's tsv has one line per table row of an entry: the entry, the row
// (0 to 3, then n for the refractive indices), and the five trials' texts.
#include <string>
#include <vector>

namespace lab5::driver {

// The table's rows 0 to 3 for the entry, each the five trials' texts as
// the program shows them (leading spaces kept); fails if the key has none.
using KeyTable = std::vector<std::vector<std::string>>;
KeyTable KeyTableOf(const std::string& tsv, const std::string& entry);

std::string FileText(const std::wstring& path);
// lab5-key's tsv output for the arguments, run as a console program.
std::string RunKey(const std::wstring& lab5Key, const std::wstring& arguments);

// The data cells (rows 1 to 3) as a copy of the whole selection puts them
// on the clipboard: cells by tabs, rows by CR LF, leading spaces dropped.
std::wstring AsCopiedText(const KeyTable& table);
// The same cells as the rows of an HTML table: <tr><td>...</td>...</tr>.
std::string AsHtmlRows(const KeyTable& table);

}  // namespace lab5::driver
