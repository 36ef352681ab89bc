#pragma once
// The measurement table as screen readers read it, through Microsoft Active
// Accessibility (WM_GETOBJECT): a table whose children are its cells, each
// named with its row's label and its trial, so that a value is never read
// without what it measures. The window itself (its name, place, state)
// answers as Windows' standard object for it does.
#include <oleacc.h>

namespace lab5 {

class TStringGrid;

// A new object for the grid, with one reference for the caller; Disconnect
// before the grid goes, as screen readers may keep the object longer.
IAccessible* NewGridAccessible(TStringGrid* grid);
void DisconnectGridAccessible(IAccessible* accessible);

}  // namespace lab5
