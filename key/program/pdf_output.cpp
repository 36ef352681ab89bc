#include "pdf_output.h"

#include "key_heading.h"
#include "output_file.h"
#include "shown_text.h"
#include "translated_message.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string_view>

using namespace lab5;

namespace {

const QString Title = QString::fromUtf8(KeyTitle.data(), qsizetype(KeyTitle.size()));
const QString Explanation = QString::fromUtf8(KeyExplanation.data(), qsizetype(KeyExplanation.size()));

// Coordinates are in dots of this density; the measures below are in millimetres.
constexpr int Resolution = 300;
constexpr qreal Mm(qreal millimetres)
{
    return millimetres * Resolution / 25.4;
}

constexpr qreal Padding = Mm(1.5);  // beside a cell's text
constexpr qreal Leading = Mm(1.2);  // added to a table row's line height
constexpr qreal EntryGap = Mm(5);
constexpr qreal MinCellWidth = Mm(20);
constexpr qreal FooterHeight = Mm(9);

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Entries and messages longer than these many characters show their start
// and end with " … " between (ShortenedText): a heading then takes at most
// two lines and an error at most four, so an entry always fits a page, and a
// huge entry is not laid out whole.
constexpr std::size_t HeadingEntryLength = 80;
constexpr std::size_t ErrorLength = 240;

// A text from outside as every format shows it, shortened.
QString Shown(std::string_view text)
{
    return FromUtf8(ShortenedText(ShownText(text), HeadingEntryLength));
}

// Both families have Cyrillic glyphs and come with the package's dependencies.
QFont SansFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Entries and messages may be one long word: they break anywhere rather than
// run off the page.
QTextOption Wrapping()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Label and texts of one line of an entry's table.
struct TableLine {
    QString label;
    std::array<QString, TrialCount> cells;
};

std::array<TableLine, KeyLines> KeyLinesOf(const AnswerKey& key)
{
    std::array<TableLine, KeyLines> lines;
    for (int line = 0; line < KeyLines; ++line) {
        lines[line].label = FromUtf8(KeyLineLabels[line]);
        for (int trial = 0; trial < TrialCount; ++trial)
            lines[line].cells[trial] = FromUtf8(KeyLineCells(key, line)[trial]).trimmed();
    }
    return lines;
}

// Lays the keys out on the pages of one painter. Planning and drawing measure
// with the same fonts, so a planned page always holds what is drawn on it.
class KeyDocument {
public:
    KeyDocument(QPainter& painter, qreal width, qreal height)
        : painter_(painter)
        , width_(width)
        , contentBottom_(height - FooterHeight)
    {
        const QFontMetricsF cellMetrics(cellFont_, painter_.device());
        rowHeight_ = cellMetrics.height() + Leading;
        for (std::string_view label : KeyLineLabels)
            labelWidth_ = std::max(labelWidth_, cellMetrics.horizontalAdvance(FromUtf8(label)));
        labelWidth_ += 2 * Padding;
    }

    // The keys of each page, filled from the top; a key that does not fit on
    // a page moves whole to the next.
    std::vector<std::vector<const AnswerKey*>> Pages(const std::vector<AnswerKey>& keys)
    {
        std::vector<std::vector<const AnswerKey*>> pages(1);
        qreal top = TitleHeight();
        for (const AnswerKey& key : keys) {
            const qreal height = EntryHeight(key);
            if (top + height > contentBottom_ && !pages.back().empty()) {
                pages.emplace_back();
                top = 0;
            }
            pages.back().push_back(&key);
            top += height + EntryGap;
        }
        return pages;
    }

    // A student's page: names and numbers with visible controls, as the
    // text format shows them, and shortened as entries are.
    void DrawStudentPage(const RosterStudent& student, const AnswerKey& key, const QString& source, std::size_t page,
                         std::size_t pages)
    {
        qreal top = DrawText(Title, textFont_, 0) + Mm(2);
        top += DrawText(Shown(student.name), titleFont_, top) + Mm(1);
        top += DrawText(QStringLiteral("Номер %1 (зачётная книжка %2)").arg(Shown(key.entry), Shown(student.number)),
                        headingFont_,
                        top)
               + Mm(1);
        top += DrawText(source, textFont_, top) + EntryGap;
        if (key.failed)
            DrawText(ErrorLine(key), textFont_, top, QColor(0xA0, 0, 0));
        else
            DrawTable(KeyLinesOf(key), top);
        DrawFooter(page, pages);
    }

    // The roster's problems, filled from the top of the sheet's first page,
    // below its heading, and on to further pages where they are many.
    std::vector<std::vector<QString>> ProblemPages(const std::vector<std::string>& problems)
    {
        std::vector<std::vector<QString>> pages;
        qreal top = contentBottom_;
        for (const std::string& problem : problems) {
            const QString line = FromUtf8(ShortenedText(problem, ErrorLength));
            const qreal height = TextHeight(line, textFont_) + Mm(1);
            if (pages.empty() || top + height > contentBottom_) {
                pages.emplace_back();
                top = pages.size() == 1 ? ProblemHeadingHeight() : 0;
            }
            pages.back().push_back(line);
            top += height;
        }
        return pages;
    }

    void DrawProblemPage(const std::vector<QString>& lines, const QString& source, std::size_t page, std::size_t pages)
    {
        qreal top = 0;
        if (page == 0) {
            top += DrawText(Title, textFont_, 0) + Mm(2);
            top += DrawText(ProblemHeading(), headingFont_, top) + Mm(1);
            top += DrawText(source, textFont_, top) + EntryGap;
        }
        for (const QString& line : lines)
            top += DrawText(line, textFont_, top, QColor(0xA0, 0, 0)) + Mm(1);
        DrawFooter(page, pages);
    }

    void DrawPage(std::size_t page, const std::vector<const AnswerKey*>& keys, std::size_t pages)
    {
        qreal top = 0;
        if (page == 0) {
            top += DrawText(Title, titleFont_, top);
            top += Mm(1) + DrawText(Explanation, textFont_, top + Mm(1));
            top += EntryGap;
        }
        for (const AnswerKey* key : keys)
            top += DrawEntry(*key, top) + EntryGap;
        DrawFooter(page, pages);
    }

private:
    qreal TextHeight(const QString& text, const QFont& font)
    {
        painter_.setFont(font);
        return painter_.boundingRect(QRectF(0, 0, width_, contentBottom_), text, Wrapping()).height();
    }

    // Returns the height the text took.
    qreal DrawText(const QString& text, const QFont& font, qreal top, const QColor& colour = Qt::black)
    {
        const qreal height = TextHeight(text, font);
        painter_.setPen(colour);
        painter_.drawText(QRectF(0, top, width_, height), text, Wrapping());
        return height;
    }

    static QString ProblemHeading()
    {
        return QStringLiteral("Строки списка, по которым ключ не составлен, и замечания к списку");
    }
    qreal ProblemHeadingHeight()
    {
        return TextHeight(Title, textFont_) + Mm(2) + TextHeight(ProblemHeading(), headingFont_) + Mm(1)
               + TextHeight(QStringLiteral("Список группы"), textFont_) + EntryGap;
    }

    qreal TitleHeight()
    {
        return TextHeight(Title, titleFont_) + Mm(1) + TextHeight(Explanation, textFont_) + EntryGap;
    }

    static QString Heading(const AnswerKey& key) { return QStringLiteral("Номер ") + Shown(key.entry); }
    static QString ErrorLine(const AnswerKey& key)
    {
        return QStringLiteral("Ошибка: ") + FromUtf8(ShortenedText(ShownMessage(key.error), ErrorLength));
    }

    qreal EntryHeight(const AnswerKey& key)
    {
        const qreal body = key.failed ? TextHeight(ErrorLine(key), textFont_) : KeyLines * rowHeight_;
        return TextHeight(Heading(key), headingFont_) + Mm(1) + body;
    }

    qreal DrawEntry(const AnswerKey& key, qreal top)
    {
        const qreal headingHeight = DrawText(Heading(key), headingFont_, top) + Mm(1);
        if (key.failed)
            return headingHeight + DrawText(ErrorLine(key), textFont_, top + headingHeight, QColor(0xA0, 0, 0));
        DrawTable(KeyLinesOf(key), top + headingHeight);
        return headingHeight + KeyLines * rowHeight_;
    }

    // Cells are as wide as the widest text needs; numbers of huge entries that
    // would not fit five to the width are set smaller instead of cut.
    void DrawTable(const std::array<TableLine, KeyLines>& lines, qreal top)
    {
        QFont font = cellFont_;
        qreal widest = 0;
        const QFontMetricsF metrics(font, painter_.device());
        for (const TableLine& line : lines)
            for (const QString& cell : line.cells)
                widest = std::max(widest, metrics.horizontalAdvance(cell));
        const qreal room = (width_ - labelWidth_) / TrialCount;
        const qreal cellWidth = std::clamp(widest + 2 * Padding, MinCellWidth, room);
        if (widest + 2 * Padding > room)
            font.setPointSizeF(font.pointSizeF() * (room - 2 * Padding) / widest);
        const qreal tableWidth = labelWidth_ + TrialCount * cellWidth;

        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(0xE8, 0xE8, 0xE8));
        painter_.drawRect(QRectF(0, top, tableWidth, rowHeight_));
        painter_.setBrush(QColor(0xF4, 0xF4, 0xF4));
        painter_.drawRect(QRectF(0, top + TableRows * rowHeight_, tableWidth, rowHeight_));
        painter_.setBrush(Qt::NoBrush);

        painter_.setPen(Qt::black);
        for (int line = 0; line < KeyLines; ++line) {
            const qreal y = top + line * rowHeight_;
            painter_.setFont(cellFont_);
            painter_.drawText(QRectF(Padding, y, labelWidth_ - 2 * Padding, rowHeight_),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              lines[line].label);
            painter_.setFont(font);
            const Qt::Alignment alignment = line == 0 ? Qt::AlignHCenter : Qt::AlignRight;
            for (int trial = 0; trial < TrialCount; ++trial) {
                const QRectF cell(labelWidth_ + trial * cellWidth + Padding, y, cellWidth - 2 * Padding, rowHeight_);
                painter_.drawText(cell, alignment | Qt::AlignVCenter, lines[line].cells[trial]);
            }
        }

        painter_.setPen(QPen(QColor(0x70, 0x70, 0x70), Mm(0.2)));
        for (int line = 0; line <= KeyLines; ++line)
            painter_.drawLine(QPointF(0, top + line * rowHeight_), QPointF(tableWidth, top + line * rowHeight_));
        for (int column = 0; column <= TrialCount; ++column) {
            const qreal x = column == 0 ? 0 : labelWidth_ + (column - 1) * cellWidth;
            painter_.drawLine(QPointF(x, top), QPointF(x, top + KeyLines * rowHeight_));
        }
        painter_.drawLine(QPointF(tableWidth, top), QPointF(tableWidth, top + KeyLines * rowHeight_));
    }

    void DrawFooter(std::size_t page, std::size_t pages)
    {
        painter_.setPen(QPen(QColor(0x70, 0x70, 0x70), Mm(0.2)));
        painter_.drawLine(QPointF(0, contentBottom_ + Mm(3)), QPointF(width_, contentBottom_ + Mm(3)));
        painter_.setFont(footerFont_);
        painter_.setPen(Qt::black);
        const QRectF footer(0, contentBottom_ + Mm(3), width_, FooterHeight - Mm(3));
        painter_.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, Title);
        painter_.drawText(
            footer, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages));
    }

    QPainter& painter_;
    const QFont titleFont_ = SansFont(15, true);
    const QFont textFont_ = SansFont(9.5);
    const QFont headingFont_ = SansFont(10.5, true);
    const QFont cellFont_ = SansFont(9.5);
    const QFont footerFont_ = SansFont(8.5);
    qreal width_;
    qreal contentBottom_;  // where the footer begins
    qreal rowHeight_ = 0;
    qreal labelWidth_ = 0;
};

// The document drawn in memory, to be written only once it is complete.
struct PdfCanvas {
    PdfCanvas() { buffer.open(QIODevice::WriteOnly); }

    QByteArray document;
    QBuffer buffer{&document};
    QPdfWriter writer{&buffer};
    QPainter painter;
};

// Draws the pages with draw(document, writer), then writes them as WriteFile
// does.
template<typename Draw>
void WriteDocument(const std::string& path, Draw draw)
{
    auto canvas = std::make_unique<PdfCanvas>();
    try {
        QPdfWriter& writer = canvas->writer;
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("lab5-key"));
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter));
        QPainter& painter = canvas->painter;
        if (!painter.begin(&writer))
            throw OutputError(lab5::Formatted(lab5::Translated("cannot write %s: %s"),
                                              {path, lab5::Translated("the PDF writer did not start")}));
        KeyDocument document(painter, writer.width(), writer.height());
        draw(document, writer);
        painter.end();
    } catch (const std::bad_alloc&) {
        // Destroying the painter would end the document, which needs memory
        // again and would fail inside a destructor; the program is ending.
        static_cast<void>(canvas.release());
        throw;
    }
    const QByteArray& document = canvas->document;
    WriteFile(path, std::string_view(document.constData(), std::size_t(document.size())));
}

}  // namespace

void WritePdf(const std::string& path, const std::vector<AnswerKey>& keys)
{
    WriteDocument(path, [&keys](KeyDocument& document, QPdfWriter& writer) {
        const auto pages = document.Pages(keys);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                writer.newPage();
            document.DrawPage(page, pages[page], pages.size());
        }
    });
}

void WriteRosterPdf(const std::string& path, const std::vector<RosterStudent>& students,
                    const std::vector<AnswerKey>& keys, const std::vector<std::string>& problems,
                    const std::string& rosterName, const std::string& date)
{
    const QString source = QStringLiteral("Список группы: %1, %2").arg(FromUtf8(ShownText(rosterName)), FromUtf8(date));
    WriteDocument(path, [&](KeyDocument& document, QPdfWriter& writer) {
        const auto problemPages = document.ProblemPages(problems);
        const std::size_t pages = problemPages.size() + students.size();
        std::size_t page = 0;
        for (const std::vector<QString>& lines : problemPages) {
            if (page > 0)
                writer.newPage();
            document.DrawProblemPage(lines, source, page, pages);
            ++page;
        }
        for (std::size_t student = 0; student < students.size(); ++student, ++page) {
            if (page > 0)
                writer.newPage();
            document.DrawStudentPage(students[student], keys[student], source, page, pages);
        }
    });
}
