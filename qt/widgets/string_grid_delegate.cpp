/*
 * Draws one grid cell per call: the ground first, then the text, then a focus frame on top. Fixed
 * cells take the button colours and a bevel; for the others the ground depends on the selection,
 * on whether the view has the focus and on the cell that the currentCell_ callback names. The
 * painter's state is saved on entry and restored at the end, so the clip, font and pen set here do
 * not reach the next cell.
 */
#include "string_grid_delegate.h"

#include "bevel_painting.h"
#include "string_grid_model.h"

#include <QAbstractItemView>
#include <QPainter>
#include <utility>

namespace {
constexpr int TextOffset = 2;
}

StringGridDelegate::StringGridDelegate(std::function<QModelIndex()> currentCell, QObject* parent)
    : QStyledItemDelegate(parent)
    , currentCell_(std::move(currentCell))
{
}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const auto* model = qobject_cast<const StringGridModel*>(index.model());
    const QRect cell = option.rect;
    // The grid's colours do not fade when its window is inactive.
    const QPalette& colours = option.palette;
    const auto colour = [&colours](QPalette::ColorRole role) { return colours.color(QPalette::Active, role); };

    painter->save();
    painter->setClipRect(cell);
    QColor textColour = colour(QPalette::Text);
    bool focusFrame = false;
    // Without a StringGridModel behind the index no cell counts as fixed, and it is drawn as a
    // data cell.
    if (model && model->IsFixed(index)) {
        painter->fillRect(cell, colour(QPalette::Button));
        PaintBevel(*painter,
                   cell.topLeft(),
                   lab5::BevelLines(
                       {0, 0, cell.width(), cell.height()}, 1, lab5::BevelColour::Highlight, lab5::BevelColour::Shadow),
                   {colour(QPalette::Button), colour(QPalette::Light), colour(QPalette::Dark)});
        textColour = colour(QPalette::ButtonText);
    } else {
        const bool current = currentCell_() == index;
        const bool focused = view && view->hasFocus();
        const bool selected = option.state & QStyle::State_Selected;
        // With the focus the current cell shows normally inside a focus frame;
        // without it the current cell is highlighted with the range.
        const bool highlighted = focused ? selected && !current : selected || current;
        focusFrame = focused && current;
        painter->fillRect(cell, colour(highlighted ? QPalette::Highlight : QPalette::Base));
        if (highlighted)
            textColour = colour(QPalette::HighlightedText);
    }

    painter->setFont(option.font);
    painter->setPen(textColour);
    // Only the left and top are moved in, so a long text runs on to the right edge, where the clip
    // cuts it.
    painter->drawText(cell.adjusted(TextOffset, TextOffset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());

    if (focusFrame) {
        QPen dotted(textColour, 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        dotted.setCosmetic(true);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        // A 1-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size, so
        // it is made 1 smaller to keep the frame inside the cell.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
