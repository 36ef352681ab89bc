/*
 * Renders a panel into an image and compares single pixels with its palette, which checks the
 * edge, the bevels and the band ring by ring. The fixture's colours and its size of 200 x 150 are
 * what the offsets in the tests rest on. The last test sends the loaded event by hand and looks at
 * where a child ends up.
 */
#include "qt/widgets/TPanel.h"

#include "loaded_event.h"
#include "qt_printing.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

class TPanelTest : public ::testing::Test {
protected:
    TPanelTest()
    {
        // Distinct colours, so that every pixel tells which part drew it.
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Button, QColor(200, 200, 200));
        colours.setColor(QPalette::Light, QColor(255, 255, 255));
        colours.setColor(QPalette::Midlight, QColor(230, 230, 230));
        colours.setColor(QPalette::Dark, QColor(128, 128, 128));
        colours.setColor(QPalette::Shadow, QColor(0, 0, 0));
        panel.setPalette(colours);
        panel.resize(200, 150);
    }

    QColor Colour(QPalette::ColorRole role) const { return panel.palette().color(role); }

    TPanel panel;
};

TEST_F(TPanelTest, DrawsSunkenEdgeOuterBevelBandInnerBevelAndInterior)
{
    panel.SetBevelWidth(12);
    panel.SetBorderWidth(12);
    const QImage image = panel.grab().toImage();
    const int w = panel.width();
    const int h = panel.height();
    // Probing along the middle lines keeps clear of the corners, where two sides meet.
    const int midX = w / 2;
    const int midY = h / 2;
    // One ring of the border, with both offsets inclusive, and the colours expected on its left
    // and top and on its right and bottom.
    struct Layer {
        int from;
        int to;
        QPalette::ColorRole topLeft;
        QPalette::ColorRole bottomRight;
    };
    // Offsets from the outer edge of the panel.
    const Layer layers[] = {
        {0, 0, QPalette::Dark, QPalette::Light},
        {1, 1, QPalette::Shadow, QPalette::Midlight},
        {2, 13, QPalette::Light, QPalette::Dark},
        {14, 25, QPalette::Button, QPalette::Button},
        {26, 37, QPalette::Dark, QPalette::Light},
        {38, 45, QPalette::Button, QPalette::Button},
    };
    // The offsets add up from the settings: 2 pixels of edge, 12 of outer bevel (2 to 13), 12 of
    // band (14 to 25) and 12 of inner bevel (26 to 37); 38 to 45 samples the interior.
    for (const Layer& layer : layers) {
        for (int d = layer.from; d <= layer.to; ++d) {
            SCOPED_TRACE(d);
            EXPECT_EQ(QColor(image.pixel(d, midY)), Colour(layer.topLeft)) << "left";
            EXPECT_EQ(QColor(image.pixel(midX, d)), Colour(layer.topLeft)) << "top";
            EXPECT_EQ(QColor(image.pixel(w - 1 - d, midY)), Colour(layer.bottomRight)) << "right";
            EXPECT_EQ(QColor(image.pixel(midX, h - 1 - d)), Colour(layer.bottomRight)) << "bottom";
        }
    }
    // Each bevel rectangle's top-right and bottom-left corners belong to its dark side.
    EXPECT_EQ(QColor(image.pixel(w - 3, 2)), Colour(QPalette::Dark));
    EXPECT_EQ(QColor(image.pixel(2, h - 3)), Colour(QPalette::Dark));
    // The inner bevel is sunken, so its top-right corner takes the Light of its right side.
    EXPECT_EQ(QColor(image.pixel(w - 27, 26)), Colour(QPalette::Light));
}

// Without settings of its own a panel has one-pixel bevels and no band.
TEST_F(TPanelTest, DefaultsToOnePixelBevelsAndNoBand)
{
    EXPECT_EQ(panel.BevelWidth(), 1);
    EXPECT_EQ(panel.BorderWidth(), 0);
    const QImage image = panel.grab().toImage();
    const int midY = panel.height() / 2;
    // The edge still takes offsets 0 and 1, so the bevels fall on 2 and 3 and the interior begins
    // at 4.
    EXPECT_EQ(QColor(image.pixel(2, midY)), Colour(QPalette::Light)) << "outer bevel";
    EXPECT_EQ(QColor(image.pixel(3, midY)), Colour(QPalette::Dark)) << "inner bevel";
    EXPECT_EQ(QColor(image.pixel(4, midY)), Colour(QPalette::Button)) << "interior";
}

TEST_F(TPanelTest, PlacesChildrenInsideItsEdgeAndNeverTakesTheFocus)
{
    auto* child = new QWidget(&panel);
    child->setGeometry(32, 32, 10, 10);
    QEvent loaded(LoadedEvent());
    // sendEvent returns after the panel has handled the event, so the child can be checked at
    // once.
    QApplication::sendEvent(&panel, &loaded);
    // The edge is 2 pixels wide: 32 + 2 = 34, and 200 - 4 = 196 by 150 - 4 = 146 remain inside.
    EXPECT_EQ(child->pos(), QPoint(34, 34));
    EXPECT_EQ(panel.contentsRect(), QRect(2, 2, 196, 146));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

}  // namespace
