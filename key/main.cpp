// lab5-key: the answer key for teachers who grade the lab reports.
#include <iostream>
#include <vector>

#include "answer_key.h"
#include "decimal_separator.h"
#include "delimited_output.h"
#include "key_options.h"
#include "text_output.h"

#ifdef LAB5_KEY_PDF
#include <QGuiApplication>

#include "pdf_output.h"
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace {

#ifdef LAB5_KEY_PDF

// Fonts and painting need a Qt application but never a display: unless told
// otherwise Qt's offscreen platform serves, so a key can be made in a
// terminal session or on a server.
int WritePdfKey(const KeyOptions& options, const NumberFormat& format, char* program) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, &program);
    std::vector<AnswerKey> keys;
    bool anyFailed = false;
    for (const std::string& entry : options.entries) {
        keys.push_back(MakeAnswerKey(entry, format));
        anyFailed |= keys.back().failed;
    }
    try {
        WritePdf(options.output, keys);
    } catch (const OutputError& e) {
        std::cerr << "lab5-key: " << e.what() << '\n';
        return 1;
    }
    return anyFailed ? 1 : 0;
}

#else

int WritePdfKey(const KeyOptions&, const NumberFormat&, char*) {
    std::cerr << "lab5-key: the pdf format is not built into this lab5-key (it was built without Qt)\n";
    return 2;
}

#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes on every system: lines end as written ("\n", and "\r\n"
    // in csv), not with a "\r" added before each "\n" by Windows' text mode.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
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
    const NumberFormat format{options.separator.value_or(UserDecimalSeparator())};
    if (options.format == KeyFormat::Pdf) return WritePdfKey(options, format, argv[0]);

    bool anyFailed = false;
    for (const std::string& entry : options.entries) {
        const AnswerKey key = MakeAnswerKey(entry, format);
        anyFailed |= key.failed;
        switch (options.format) {
            case KeyFormat::Text: WriteText(std::cout, key); break;
            case KeyFormat::Tsv: WriteTsv(std::cout, KeyRecords(key)); break;
            case KeyFormat::Csv: WriteCsv(std::cout, KeyRecords(key)); break;
            case KeyFormat::Pdf: break;  // written whole to its file above
        }
    }
    std::cout.flush();
    return anyFailed ? 1 : 0;
}
