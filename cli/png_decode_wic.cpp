// PNG decoding for the Windows tool: the platform's imaging component (WIC),
// converted to 32-bit BGRA with straight alpha, the byte order of a 32-bit BMP.
#include <windows.h>
#include <wincodec.h>

#include "cli/strip_image.h"

namespace strip {

namespace {

template <typename T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

// COM for this thread for as long as the object lives, when it was not on already.
struct ComScope {
  HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~ComScope() {
    if (SUCCEEDED(hr)) CoUninitialize();
  }
};

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& bytes, Image* image, std::string* error) {
  ComScope com;
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converted;
  UINT width = 0, height = 0;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&factory)))) {
    *error = "the platform's image decoder is not available";
    return false;
  }
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height))) {
    *error = "damaged PNG";
    return false;
  }
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    *error = "PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels, too large for a menu";
    return false;
  }
  // Through the factory rather than WICConvertBitmapSource: the tool then
  // imports nothing of the imaging component, which COM loads.
  if (FAILED(factory->CreateFormatConverter(&converted)) ||
      FAILED(converted->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    *error = "damaged PNG (its pixels cannot be read)";
    return false;
  }
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->pixels.assign(static_cast<std::size_t>(width) * height, 0);
  if (FAILED(converted->CopyPixels(nullptr, width * 4, width * height * 4,
                                   reinterpret_cast<BYTE*>(image->pixels.data())))) {
    *error = "damaged PNG (its pixels cannot be read)";
    return false;
  }
  return true;
}

}  // namespace strip
