// lab5-key: the answer key for teachers who grade the lab reports.
#include <iostream>

#include "answer_key.h"
#include "decimal_separator.h"
#include "delimited_output.h"
#include "key_options.h"
#include "text_output.h"

int main(int argc, char** argv) {
    KeyOptions options;
    try {
        options = ParseKeyOptions({argv + 1, argv + argc});
    } catch (const UsageError& e) {
        std::cerr << "lab5-key: " << e.what() << '\n' << KeyUsage;
        return 2;
    }
    if (options.help) {
        std::cout << KeyUsage;
        return 0;
    }
    if (options.separator) SetDecimalSeparator(*options.separator);

    bool anyFailed = false;
    for (const std::string& entry : options.entries) {
        const AnswerKey key = MakeAnswerKey(entry);
        anyFailed |= key.failed;
        switch (options.format) {
            case KeyFormat::Text: WriteText(std::cout, key); break;
            case KeyFormat::Tsv: WriteTsv(std::cout, KeyRecords(key)); break;
            case KeyFormat::Csv: WriteCsv(std::cout, KeyRecords(key)); break;
        }
    }
    std::cout.flush();
    return anyFailed ? 1 : 0;
}
