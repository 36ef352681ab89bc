// Times a failed press of the Enter button until its error box is painted,
// with a pasted megabyte of text against "abc", alternated in one run, and
// prints the medians and their ratio. What remains for the long text is the
// copying of a megabyte on its way from the entry box to the error, not the
// box's layout.
#include "TApplication.h"
#include "Unit1.h"
#include "start_up.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 15;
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

    // Milliseconds from the press to the painted box.
    double Press(const QString& text)
    {
        // The entry box lays out and paints the text as it is pasted, before
        // the press.
        Form1->Edit1->setText(text);
        Form1->Edit1->repaint();
        QCoreApplication::processEvents();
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

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    otherMessages = qInstallMessageHandler(WithoutPlatformNotices);
    TApplication application(argc, argv);
    StartUp();
    BoxPaintWatcher watcher;
    application.installEventFilter(&watcher);

    const QString shortText = QStringLiteral("abc");
    const QString longText(1 << 20, u'x');
    // The first press shows the lab-work window; neither text pays for it.
    watcher.Press(shortText);
    watcher.Press(longText);
    std::vector<double> shortTimes, longTimes;
    for (int run = 0; run < Runs; ++run) {
        // In turn first and second, so that neither gains from order.
        if (run % 2 == 0) {
            shortTimes.push_back(watcher.Press(shortText));
            longTimes.push_back(watcher.Press(longText));
        } else {
            longTimes.push_back(watcher.Press(longText));
            shortTimes.push_back(watcher.Press(shortText));
        }
    }
    if (std::min(*std::min_element(shortTimes.begin(), shortTimes.end()),
                 *std::min_element(longTimes.begin(), longTimes.end()))
        < 0) {
        std::fprintf(stderr, "error box: a press showed no box\n");
        return 1;
    }
    const double shortMedian = Median(shortTimes), longMedian = Median(longTimes);
    const double ratio = longMedian / shortMedian;
    std::printf("%-34s%12s\n", ("press to error box, median of " + std::to_string(Runs)).c_str(), "ms");
    std::printf("%-34s%12.2f\n", "abc", shortMedian);
    std::printf("%-34s%12.2f\n", "1 MB paste", longMedian);
    std::printf("%-34s%11.2fx\n", "1 MB paste / abc", ratio);
    if (longMedian > FreezeMs)
        std::printf("the 1 MB paste's box takes over %.0f ms: the program freezes\n", FreezeMs);
    return 0;
}
