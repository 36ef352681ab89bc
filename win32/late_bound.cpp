#include "late_bound.h"

namespace lab5 {

namespace {

// A function of a DLL of the system folder, by its full path so that no DLL
// of the program's own folder stands in for it; the DLL stays loaded.
template<class Function>
Function* SystemFunction(const wchar_t* library, const char* name)
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH - 16)
        return nullptr;
    path[length] = L'\\';
    lstrcpynW(path + length + 1, library, MAX_PATH - static_cast<int>(length) - 1);
    HMODULE module = LoadLibraryW(path);
    // Through void (*)(), the one function type that every other is cast
    // from without a warning.
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

// Each function looked up once.
#define LAB5_LATE_BOUND(library, function) \
    static auto* const bound = SystemFunction<decltype(::function)>(library, #function)

enum class ComState { NotStarted, Started, Unavailable };
ComState com = ComState::NotStarted;

bool StartCom()
{
    if (com == ComState::NotStarted) {
        LAB5_LATE_BOUND(L"ole32.dll", CoInitializeEx);
        // S_FALSE: started already on the thread, to be ended all the same.
        com = bound && SUCCEEDED(bound(nullptr, COINIT_APARTMENTTHREADED)) ? ComState::Started : ComState::Unavailable;
    }
    return com == ComState::Started;
}

}  // namespace

HRESULT CreateComObject(REFCLSID type, REFIID interfaceId, void** object)
{
    *object = nullptr;
    if (!StartCom())
        return CO_E_NOTINITIALIZED;
    LAB5_LATE_BOUND(L"ole32.dll", CoCreateInstance);
    return bound ? bound(type, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object) : E_FAIL;
}

void EndCom()
{
    if (com != ComState::Started)
        return;
    LAB5_LATE_BOUND(L"ole32.dll", CoUninitialize);
    if (bound)
        bound();
    com = ComState::NotStarted;
}

LRESULT AccessibleResult(REFIID interfaceId, WPARAM wParam, IUnknown* object)
{
    // The object is marshalled to the screen reader through COM.
    if (!StartCom())
        return 0;
    LAB5_LATE_BOUND(L"oleacc.dll", LresultFromObject);
    return bound ? bound(interfaceId, wParam, object) : 0;
}

HRESULT CreateStandardAccessible(HWND window, LONG objectId, REFIID interfaceId, void** object)
{
    *object = nullptr;
    if (!StartCom())
        return CO_E_NOTINITIALIZED;
    LAB5_LATE_BOUND(L"oleacc.dll", CreateStdAccessibleObject);
    return bound ? bound(window, objectId, interfaceId, object) : E_FAIL;
}

BSTR NewAutomationString(const wchar_t* text, UINT length)
{
    LAB5_LATE_BOUND(L"oleaut32.dll", SysAllocStringLen);
    return bound ? bound(text, length) : nullptr;
}

#undef LAB5_LATE_BOUND

}  // namespace lab5
