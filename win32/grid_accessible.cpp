/*
 * Answers screen readers' questions about the grid as a table of cells. A standard accessible
 * object made for the same window answers for the window as a whole, while questions about a cell
 * are decoded by Cell and answered from the grid's current data. Clients hold the object by
 * reference count, so it can outlive the grid; Disconnect drops both the grid and the standard
 * object, and the methods that need them then return an error or no result.
 */
#include "grid_accessible.h"

#include "late_bound.h"
#include "measurement_table.h"
#include "wide_text.h"
#include "win32/TStringGrid.h"

#include <string>

namespace lab5 {

namespace {

// The length is passed on, so a null inside the text does not cut it. The client that receives the
// string frees it.
BSTR NewString(const std::wstring& text)
{
    return NewAutomationString(text.data(), static_cast<UINT>(text.size()));
}

// Cells have no objects of their own: a child id of CHILDID_SELF (0) means the table, and ids from
// 1 count the cells row by row.
class GridAccessible final : public IAccessible {
public:
    explicit GridAccessible(TStringGrid* grid)
        : grid_(grid)
    {
        // If no standard object can be made, standard_ stays null, Connected is false, and the
        // object answers as if the grid had gone.
        CreateStandardAccessible(grid->Handle(), OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard_));
    }

    // A second call changes nothing, which matters because the last Release calls this again after
    // the grid has already disconnected.
    void Disconnect()
    {
        grid_ = nullptr;
        if (standard_) {
            standard_->Release();
            standard_ = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out is a new reference, which the client gives back with Release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local variable, since references_ is gone once the object has deleted itself.
        const ULONG left = --references_;
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return left;
    }

    // IDispatch: screen readers call the methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return Connected() ? standard_->get_accParent(parent) : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!Connected())
            return RPC_E_DISCONNECTED;
        *count = grid_->ColCount() * grid_->RowCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override
    {
        // The cells are simple elements of the table's object.
        *child = nullptr;
        // S_FALSE without an object tells the client to go on asking this object, passing the
        // cell's child id.
        return Connected() ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        *name = nullptr;
        POINT cell;
        // Cell also fails for the table itself, whose name comes from the standard object; a bad
        // id or a disconnected grid gives E_INVALIDARG.
        if (!Cell(child, cell))
            return Connected() && child.vt == VT_I4 && child.lVal == CHILDID_SELF ? standard_->get_accName(child, name)
                                                                                  : E_INVALIDARG;
        *name = NewString(CellName(cell));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        *value = nullptr;
        POINT cell;
        if (!Cell(child, cell))
            return IsSelf(child) ? S_FALSE : E_INVALIDARG;
        *value = NewString(Widened(CellValue(grid_->CellText(cell.x, cell.y))));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        *description = nullptr;
        return IsSelf(child) ? standard_->get_accDescription(child, description) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        role->vt = VT_I4;
        POINT cell;
        if (Cell(child, cell)) {
            // Column 0 below the top row holds the row headers. The corner cell at 0, 0 fails the
            // first test and so counts as a column header, like the rest of row 0.
            role->lVal = cell.x == 0 && cell.y > 0 ? ROLE_SYSTEM_ROWHEADER
                         : cell.y == 0             ? ROLE_SYSTEM_COLUMNHEADER
                                                   : ROLE_SYSTEM_CELL;
            return S_OK;
        }
        role->lVal = ROLE_SYSTEM_TABLE;
        return IsSelf(child) ? S_OK : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        POINT cell;
        if (!Cell(child, cell))
            return IsSelf(child) ? standard_->get_accState(child, state) : E_INVALIDARG;
        state->vt = VT_I4;
        state->lVal = STATE_SYSTEM_READONLY;
        // Header cells stay merely read-only; just the data cells can be selected or focused.
        if (cell.x > 0 && cell.y > 0) {
            state->lVal |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
            if (grid_->IsSelected(cell.x, cell.y))
                state->lVal |= STATE_SYSTEM_SELECTED;
            const POINT current = grid_->CurrentCell();
            // The grid keeps a current cell even without the keyboard focus, so the window's focus
            // is checked as well.
            if (current.x == cell.x && current.y == cell.y && GetFocus() == grid_->Handle())
                state->lVal |= STATE_SYSTEM_FOCUSED;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override
    {
        *help = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override
    {
        *file = nullptr;
        *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        *shortcut = nullptr;
        return IsSelf(child) ? standard_->get_accKeyboardShortcut(child, shortcut) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!Connected())
            return RPC_E_DISCONNECTED;
        focus->vt = VT_EMPTY;
        // Without the focus on the grid's window the answer stays VT_EMPTY, so no cell is
        // reported.
        if (GetFocus() != grid_->Handle())
            return S_FALSE;
        const POINT current = grid_->CurrentCell();
        focus->vt = VT_I4;
        focus->lVal = ChildId(current);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        selection->vt = VT_EMPTY;
        return Connected() ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override
    {
        *action = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        POINT cell;
        if (!Cell(child, cell))
            return IsSelf(child) ? standard_->accLocation(left, top, width, height, child) : E_INVALIDARG;
        RECT bounds = grid_->CellBounds(cell.x, cell.y);
        // The rectangle is converted as two points, its corners, because accLocation reports
        // screen coordinates and CellBounds is relative to the window.
        MapWindowPoints(grid_->Handle(), nullptr, reinterpret_cast<POINT*>(&bounds), 2);
        *left = bounds.left;
        *top = bounds.top;
        *width = bounds.right - bounds.left;
        *height = bounds.bottom - bounds.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        end->vt = VT_EMPTY;
        return IsSelf(start) ? standard_->accNavigate(direction, start, end) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        if (!Connected())
            return RPC_E_DISCONNECTED;
        POINT point{x, y};
        ScreenToClient(grid_->Handle(), &point);
        // The first cell whose bounds hold the point is the answer; a point outside all cells is
        // left to the standard object.
        for (int row = 0; row < grid_->RowCount(); ++row)
            for (int column = 0; column < grid_->ColCount(); ++column)
                if (const RECT bounds = grid_->CellBounds(column, row); PtInRect(&bounds, point)) {
                    child->vt = VT_I4;
                    child->lVal = ChildId({column, row});
                    return S_OK;
                }
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    bool Connected() const { return grid_ && standard_; }
    bool IsSelf(VARIANT child) const { return Connected() && child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // With 4 columns, column 2 of row 1 gets 1 + 1 * 4 + 2 = 7. The leading 1 keeps the first cell
    // apart from CHILDID_SELF.
    long ChildId(POINT cell) const { return 1 + cell.y * grid_->ColCount() + cell.x; }
    // The reverse of ChildId. It is false, with cell left unset, for the table itself, another
    // variant type, an id past the last cell, or a disconnected grid; Connected is tested first
    // because the range test reads the grid.
    bool Cell(VARIANT child, POINT& cell) const
    {
        if (!Connected() || child.vt != VT_I4 || child.lVal < 1 || child.lVal > grid_->ColCount() * grid_->RowCount())
            return false;
        // With 4 columns, id 7 gives column 6 % 4 = 2 and row 6 / 4 = 1. A grid without columns
        // has no valid id, so the division by zero is never reached.
        cell = {(child.lVal - 1) % grid_->ColCount(), (child.lVal - 1) / grid_->ColCount()};
        return true;
    }
    // A data cell with its row's label and its trial's number before its
    // value; a header cell as it reads.
    std::wstring CellName(POINT cell) const
    {
        const std::string text(CellValue(grid_->CellText(cell.x, cell.y)));
        if (cell.x == 0 || cell.y == 0)
            return Widened(text);
        const std::string label(CellValue(grid_->CellText(0, cell.y)));
        const std::string trial(CellValue(grid_->CellText(cell.x, 0)));
        // Label "A", trial "2" and value "5" read "A, 2: 5"; with an empty trial heading the comma
        // goes too, leaving "A: 5".
        return Widened(label + (trial.empty() ? "" : ", " + trial) + ": " + text);
    }

    TStringGrid* grid_;
    // Holds one reference, given back in Disconnect; grid_ is a plain pointer that owns nothing.
    IAccessible* standard_ = nullptr;
    // Starts at one for the creator, so NewGridAccessible needs no AddRef.
    ULONG references_ = 1;
};

}  // namespace

IAccessible* NewGridAccessible(TStringGrid* grid)
{
    return new GridAccessible(grid);
}

void DisconnectGridAccessible(IAccessible* accessible)
{
    // The cast is valid only for an object from NewGridAccessible. The caller's reference is not
    // given back here and still needs its own Release.
    static_cast<GridAccessible*>(accessible)->Disconnect();
}

}  // namespace lab5
