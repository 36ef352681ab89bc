// What the key page calls: the answer key of lab5-key, the same C++, for the
// entries and failed presses the page hands over one text at a time, laid
// out in the formats lab5-key writes. The page draws and downloads the texts
// it reads back through the accessors below.
#include "answer_key.h"
#include "failed_presses.h"
#include "key_heading.h"
#include "key_options.h"
#include "stream_formats.h"

#include <emscripten.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Entries;
std::vector<std::string> FailedBefore;
std::vector<AnswerKey> Keys;
// The last text written or the reason the keys could not be made; read back
// with its length, since an entry may hold a null character.
std::string Result;

const char* Returned(std::string_view text)
{
    Result = text;
    return Result.c_str();
}

}  // namespace

extern "C" {

// Starts a new set of entries and failed presses.
EMSCRIPTEN_KEEPALIVE void Lab5KeyClear()
{
    Entries.clear();
    FailedBefore.clear();
    Keys.clear();
}

EMSCRIPTEN_KEEPALIVE void Lab5KeyAddEntry(const char* text, int length)
{
    Entries.emplace_back(text, static_cast<std::size_t>(length));
}

// A press that failed before each entry, in the order of the presses.
EMSCRIPTEN_KEEPALIVE void Lab5KeyAddFailedPress(const char* text, int length)
{
    FailedBefore.emplace_back(text, static_cast<std::size_t>(length));
}

// Makes the entries' keys, or 00 to 99 when no entry was added, as lab5-key
// does; returns their number, or -1 when a failed press would have given a
// table (Lab5KeyResult says so).
EMSCRIPTEN_KEEPALIVE int Lab5KeyMake(int separator)
{
    Keys.clear();
    const std::vector<std::string> entries = Entries.empty() ? DefaultEntries() : Entries;
    const lab5::NumberFormat format{static_cast<char>(separator)};
    try {
        for (const std::string& entry : entries)
            Keys.push_back(MakeAnswerKey(entry, format, FailedBefore));
    } catch (const NotAFailedPress& error) {
        Keys.clear();
        Returned(error.what());
        return -1;
    }
    return static_cast<int>(Keys.size());
}

EMSCRIPTEN_KEEPALIVE int Lab5KeyFailed(int index)
{
    return Keys.at(index).failed;
}

// One key in a format (0 text, 1 tsv, 2 csv: KeyFormat's numbers), or with
// index -1 all of them; another format writes nothing.
EMSCRIPTEN_KEEPALIVE const char* Lab5KeyWrite(int format, int index)
{
    std::ostringstream out;
    if (format >= static_cast<int>(KeyFormat::Text) && format <= static_cast<int>(KeyFormat::Csv)) {
        for (int i = 0; i < static_cast<int>(Keys.size()); ++i) {
            if (index < 0 || i == index)
                WriteInFormat(out, static_cast<KeyFormat>(format), Keys[i]);
        }
    }
    return Returned(out.str());
}

EMSCRIPTEN_KEEPALIVE const char* Lab5KeyResult()
{
    return Result.c_str();
}
EMSCRIPTEN_KEEPALIVE int Lab5KeyResultLength()
{
    return static_cast<int>(Result.size());
}

EMSCRIPTEN_KEEPALIVE const char* Lab5KeyTitle()
{
    return KeyTitle.data();
}
EMSCRIPTEN_KEEPALIVE const char* Lab5KeyExplanation()
{
    return KeyExplanation.data();
}
}
