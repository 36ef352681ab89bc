#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>

// Qt's table cells answer rowHeaderCells and columnHeaderCells with new
// interfaces that nothing owns. Registering them hands them to Qt's
// accessibility cache, as its AT-SPI bridge does with the cells it passes on,
// so a test that reads headers leaks nothing; a cell already registered keeps
// its id.
inline QList<QAccessibleInterface*> KeptByQt(const QList<QAccessibleInterface*>& cells)
{
    for (QAccessibleInterface* cell : cells)
        QAccessible::uniqueId(cell);
    return cells;
}
