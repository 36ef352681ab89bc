#pragma once
// The functions of Windows' COM, accessibility and automation DLLs (ole32,
// oleacc, oleaut32), bound where they are first called instead of imported:
// the entry window needs none of them, so start-up loads none. COM is
// started for the program's one thread by the first call that needs it
// (a screen reader's first request, the diagram's first paint) and ended
// by EndCom at the end of the program.
#include <oleacc.h>
#include <windows.h>

namespace lab5 {

// Where a DLL or a function cannot be loaded, the calls fail as their
// functions do: E_FAIL or CO_E_NOTINITIALIZED, 0 for a result, null for a
// string.
HRESULT CreateComObject(REFCLSID type, REFIID interfaceId, void** object);
void EndCom();

LRESULT AccessibleResult(REFIID interfaceId, WPARAM wParam, IUnknown* object);
HRESULT CreateStandardAccessible(HWND window, LONG objectId, REFIID interfaceId, void** object);
// A BSTR of the text, which the caller (a screen reader) frees.
BSTR NewAutomationString(const wchar_t* text, UINT length);

}  // namespace lab5
