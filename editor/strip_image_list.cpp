#include "editor/strip_image_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/file_read.h"
#include "base/little_endian.h"
#include "base/win32/gdi_handles.h"
#include "editor/core/strip_images.h"

namespace {

// Strips larger than this are not read a second time for their pixels.
constexpr std::uint64_t kMaxTopDownStripBytes = 256ull * 1024 * 1024;

// A top-down file (negative height, top row first) comes out black from the
// platform's loader under Wine, so its top rows are drawn from the file's own
// bits. Returns false for any other file, which the loaded bitmap then gives.
bool DrawTopDownRows(HDC to, const std::string& path, int width, int rows) {
  std::string file;
  if (ReadWholeFile(path, kMaxTopDownStripBytes, &file) != FileReadStatus::kOk || file.size() < 54) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::uint32_t offset = ReadLe32(bytes + 10);
  const std::uint32_t headerSize = ReadLe32(bytes + 14);
  const std::int32_t fileWidth = static_cast<std::int32_t>(ReadLe32(bytes + 18));
  const std::int32_t height = static_cast<std::int32_t>(ReadLe32(bytes + 22));
  const std::uint16_t bits = ReadLe16(bytes + 28);
  const std::uint32_t compression = ReadLe32(bytes + 30);
  if (file[0] != 'B' || file[1] != 'M' || height >= 0 || height < -32768 || fileWidth <= 0 || headerSize < 40 ||
      offset < 14 + headerSize || offset > file.size() || (compression != BI_RGB && compression != BI_BITFIELDS))
    return false;
  const std::uint64_t stride = (static_cast<std::uint64_t>(fileWidth) * bits + 31) / 32 * 4;
  if (offset + stride * static_cast<std::uint64_t>(-height) > file.size()) return false;
  // The header and colour table, aligned as BITMAPINFO wants them.
  std::vector<std::uint32_t> info((offset - 14 + 3) / 4);
  std::memcpy(info.data(), bytes + 14, offset - 14);
  return StretchDIBits(to, 0, 0, width, rows, 0, 0, width, rows, bytes + offset,
                       reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY) > 0;
}

}  // namespace

LoadedStrip LoadStripImageList(const std::string& path, COLORREF mask) {
  LoadedStrip strip;
  const gdi::Bitmap file(static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE)));
  BITMAP info{};
  if (!file || !GetObjectA(file.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0) {
    strip.error = StripError::kLoad;
    return strip;
  }
  strip.stripImages = StripImageCount(info.bmWidth);
  const int kept = StripButtonCount(strip.stripImages);

  strip.list.Reset(ImageList_Create(kStripImageSize, kStripImageSize, ILC_MASK | ILC_COLOR24, 0,
                                    std::max<LONG>(1, std::min<LONG>(kept, info.bmWidth / kStripImageSize))));
  if (!strip.list) {
    strip.error = StripError::kCreateList;
    return strip;
  }
  if (kept == 0) return strip;

  // The images are copied onto a strip of exactly 16 rows in the mask colour,
  // so that a short strip's missing rows come out transparent and only the
  // images an item can use are kept.
  const gdi::WindowDC screen;
  const int width = kept * kStripImageSize;
  const int rows = std::min<LONG>(kStripImageSize, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight);
  // 24 bits: an alpha channel in the file would otherwise make the image
  // list blend by alpha and ignore the mask colour.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = kStripImageSize;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  gdi::Bitmap cut(CreateDIBSection(screen.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!cut) {
    strip.list.Reset();
    strip.error = StripError::kCreateList;
    return strip;
  }
  {
    const gdi::MemoryDC from(screen.get());
    const gdi::MemoryDC to(screen.get());
    const gdi::SelectedObject fromBitmap(from.get(), file.get());
    const gdi::SelectedObject toBitmap(to.get(), cut.get());
    const gdi::Brush background(CreateSolidBrush(mask));
    const RECT all{0, 0, width, kStripImageSize};
    FillRect(to.get(), &all, background.get());
    if (!DrawTopDownRows(to.get(), path, width, rows)) BitBlt(to.get(), 0, 0, width, rows, from.get(), 0, 0, SRCCOPY);
  }
  ImageList_AddMasked(strip.list.get(), cut.get(), mask);
  strip.imageCount = ImageList_GetImageCount(strip.list.get());
  return strip;
}

std::vector<TBBUTTON> MakeStripButtons(int imageCount) {
  std::vector<TBBUTTON> buttons(static_cast<std::size_t>(std::max(0, StripButtonCount(imageCount))));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TBBUTTON& b = buttons[i];
    b.iBitmap = MAKELONG(static_cast<WORD>(i), 1);
    b.idCommand = kNoImageCommand + 1 + static_cast<int>(i);
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = TBSTYLE_CHECKGROUP;
  }
  return buttons;
}
