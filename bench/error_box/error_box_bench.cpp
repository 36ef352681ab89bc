// Times a paste into the entry box until the box is repainted, and a failed
// press of the Enter button until its error box is painted, with a pasted
// megabyte of Latin, of Hebrew, of Arabic and of mixed Latin and Hebrew with
// directional overrides, against "abc", alternated in one run, and prints the
// medians and their ratios. The entry box keeps the first thousand characters
// of a longer paste, so what remains beyond "abc" is taking the megabyte from
// the clipboard and the shaping of what the box keeps.
#include "qt/app/TApplication.h"
#include "qt/units/Unit1.h"
#include "start_up.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Alternated runs of each text, unless the command line names another number.
constexpr int DefaultRuns = 15;
// Beyond about a tenth of a second a student sees the program freeze.
constexpr double FreezeMs = 100;

// Ends a press's timing when the error box's message is first painted, and
// closes the box.
class BoxPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("qt_msgbox_label")) {
            if (auto* box = qobject_cast<QMessageBox*>(watched->parent()); box && shownAfter_ < 0) {
                shownAfter_ = double(timer_.nsecsElapsed()) / 1e6;
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
            }
        }
        return false;
    }

    // Milliseconds from the paste, replacing the box's whole text, to the box
    // repainted with the focus in it.
    double Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Form1->Edit1->setFocus();
        Form1->Edit1->selectAll();
        QCoreApplication::processEvents();
        timer_.start();
        Form1->Edit1->paste();
        Form1->Edit1->repaint();
        QCoreApplication::processEvents();
        return double(timer_.nsecsElapsed()) / 1e6;
    }

    // Milliseconds from the press to the painted box.
    double Press()
    {
        shownAfter_ = -1;
        timer_.start();
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        return shownAfter_;
    }

private:
    QElapsedTimer timer_;
    double shownAfter_ = -1;
};

// The offscreen platform cannot raise a window or pass on its size hints,
// and says so for every error box the bench opens ("This plugin does not
// support raise()"); that says nothing about the times, and would bury them.
QtMessageHandler otherMessages = nullptr;

void WithoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if (otherMessages)
        otherMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A megabyte (2^20 characters) of the text repeated.
QString Megabyte(const QString& text)
{
    QString repeated;
    while (repeated.size() < (1 << 20))
        repeated += text;
    repeated.truncate(1 << 20);
    return repeated;
}

struct Timed {
    const char* name;
    QString text;
    std::vector<double> paste;
    std::vector<double> press;
};

void PrintRow(const char* name, double median, double shortMedian)
{
    std::printf("%-30s%12.2f%11.2fx", name, median, median / shortMedian);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    otherMessages = qInstallMessageHandler(WithoutPlatformNotices);
    // Read before the application object, which takes no arguments and
    // drops them.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    TApplication application(argc, argv);
    StartUp();
    BoxPaintWatcher watcher;
    application.installEventFilter(&watcher);

    std::vector<Timed> texts = {
        {"abc", QStringLiteral("abc"), {}, {}},
        {"1 MB Latin", Megabyte(QStringLiteral("lorem ipsum ")), {}, {}},
        {"1 MB Hebrew", Megabyte(QStringLiteral(u"שלום עולם ")), {}, {}},
        {"1 MB Arabic", Megabyte(QStringLiteral(u"مرحبا بالعالم ")), {}, {}},
        // The directional overrides that students' tools produce.
        {"1 MB Latin, Hebrew, overrides", Megabyte(QStringLiteral(u"a\u05D0\u202E1\u202C")), {}, {}},
    };
    // The first press shows the lab-work window; no text pays for it.
    for (Timed& text : texts) {
        watcher.Paste(text.text);
        watcher.Press();
    }
    for (int run = 0; run < runs; ++run) {
        // Each text in turn first, so that none gains from order.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Timed& text = texts[(i + std::size_t(run)) % texts.size()];
            text.paste.push_back(watcher.Paste(text.text));
            text.press.push_back(watcher.Press());
        }
    }
    for (const Timed& text : texts) {
        if (*std::min_element(text.press.begin(), text.press.end()) < 0) {
            std::fprintf(stderr, "error box: a press showed no box\n");
            return 1;
        }
    }
    const double shortPaste = Median(texts[0].paste);
    const double shortPress = Median(texts[0].press);
    std::printf("%-30s%12s%12s%12s%12s\n",
                ("median of " + std::to_string(runs)).c_str(),
                "paste ms",
                "/ abc",
                "press ms",
                "/ abc");
    for (const Timed& text : texts) {
        const double paste = Median(text.paste);
        const double press = Median(text.press);
        PrintRow(text.name, paste, shortPaste);
        std::printf("%12.2f%11.2fx\n", press, press / shortPress);
        if (paste > FreezeMs || press > FreezeMs)
            std::printf("  %s: over %.0f ms, the program freezes\n", text.name, FreezeMs);
    }
    return 0;
}
