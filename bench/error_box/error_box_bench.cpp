// Times a failed press of the Enter button until its error box is painted,
// with a pasted megabyte of text against "abc", alternated in one run, and
// prints the medians and their ratios. What remains for the long Latin text
// is the copying of a megabyte on its way from the entry box to the error,
// not the box's layout; for mixed Latin and Hebrew it is the shaping of the
// whole text by the entry box, which repaints it behind the box.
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
#include <utility>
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

    // The megabyte of mixed Latin and Hebrew with directional overrides that
    // students' tools produce: the entry box shapes it on every repaint, and
    // the toolkit offers no way to paint less of a line edit's text.
    QString mixed;
    for (int i = 0; i < 125000; ++i)
        mixed += QStringLiteral("a\u05D0\u202E1\u202C");
    const std::vector<std::pair<const char*, QString>> texts = {
        {"abc", QStringLiteral("abc")}, {"1 MB paste", QString(1 << 20, u'x')}, {"1 MB Latin and Hebrew", mixed}};
    // The first press shows the lab-work window; no text pays for it.
    for (const auto& text : texts)
        watcher.Press(text.second);
    std::vector<std::vector<double>> times(texts.size());
    for (int run = 0; run < Runs; ++run) {
        // Each text in turn first, so that none gains from order.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t which = (i + std::size_t(run)) % texts.size();
            times[which].push_back(watcher.Press(texts[which].second));
        }
    }
    for (const std::vector<double>& each : times) {
        if (*std::min_element(each.begin(), each.end()) < 0) {
            std::fprintf(stderr, "error box: a press showed no box\n");
            return 1;
        }
    }
    const double shortMedian = Median(times[0]);
    std::printf("%-34s%12s%12s\n", ("press to error box, median of " + std::to_string(Runs)).c_str(), "ms", "/ abc");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double median = Median(times[i]);
        std::printf("%-34s%12.2f%11.2fx\n", texts[i].first, median, median / shortMedian);
        if (median > FreezeMs)
            std::printf("  %s: the box takes over %.0f ms, the program freezes\n", texts[i].first, FreezeMs);
    }
    return 0;
}
