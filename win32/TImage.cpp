#include "win32/TImage.h"

#include "exceptions.h"
#include "late_bound.h"
#include "own_window_class.h"
#include "win32/TApplication.h"

#include <wincodec.h>

namespace lab5 {

namespace {

// Releases a COM interface at the end of its scope.
template<class Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
};

void Check(HRESULT result)
{
    if (FAILED(result))
        throw Exception("Cannot decode the picture");
}

}  // namespace

void TImage::Create(const ControlDescription& control, HWND parent, RECT bounds)
{
    RegisterOwnClass(ClassName, OwnedWindowProcedure<TImage>);
    picture_ = control.picture;
    handle_ = CreateOwnControl(ClassName, control, WS_CLIPSIBLINGS, 0, parent, bounds, this);
}

void TImage::Decode()
{
    if (decodeTried_)
        return;
    decodeTried_ = true;
    const HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, picture_, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        throw Exception("Cannot find the picture");
    Released<IWICImagingFactory> factory;
    Check(CreateComObject(CLSID_WICImagingFactory, IID_IWICImagingFactory, reinterpret_cast<void**>(&factory)));
    Released<IWICStream> stream;
    Check(factory->CreateStream(&stream));
    Check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), SizeofResource(module, resource)));
    Released<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.pointer, nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    Released<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, &frame));
    Released<IWICFormatConverter> converter;
    Check(factory->CreateFormatConverter(&converter));
    Check(converter->Initialize(
        frame.pointer, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom));
    UINT width = 0, height = 0;
    Check(converter->GetSize(&width, &height));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    Check(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()), pixels.data()));
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

void TImage::Paint(HDC dc) const
{
    RECT client;
    GetClientRect(handle_, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width_);
    info.bmiHeader.biHeight = -static_cast<LONG>(height_);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc,
                  0,
                  0,
                  client.right,
                  client.bottom,
                  0,
                  0,
                  static_cast<int>(width_),
                  static_cast<int>(height_),
                  pixels_.data(),
                  &info,
                  DIB_RGB_COLORS,
                  SRCCOPY);
}

LRESULT TImage::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        // Decoded outside the painting, which the error box would interrupt:
        // its error is shown, and the window painted without the picture.
        Application->Guarded([this] {
            Decode();
            return LRESULT{0};
        });
        return Painted(handle_, [this](HDC dc) { Paint(dc); });
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

}  // namespace lab5
