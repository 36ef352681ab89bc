#pragma once
// The application's style with one change for the grids that take it: the
// lines between the cells in the colour of grid_line_colour.h, from the
// grid's own palette (the button face, the data cells' base and their text),
// as the Windows edition takes it from the system's colours.
#include <QProxyStyle>

class GridLineStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
