// What a picture list shows for one image, drawn on a backdrop of kBackdrop,
// kept to read its pixels.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "base/win32/gdi_handles.h"

namespace editor_test {

constexpr COLORREF kBackdrop = RGB(1, 2, 3);

class Drawn {
 public:
  Drawn(HIMAGELIST list, int index) : dc_(screen_.get()) {
    ImageList_GetIconSize(list, &w_, &h_);
    Backdrop();
    ImageList_Draw(list, index, dc_.get(), 0, 0, ILD_TRANSPARENT);
  }
  // An icon or cursor at its size, as the system draws it.
  Drawn(HICON icon, int side) : dc_(screen_.get()), w_(side), h_(side) {
    Backdrop();
    DrawIconEx(dc_.get(), 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  }
  ~Drawn() { SelectObject(dc_.get(), old_); }
  COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  int w() const { return w_; }

 private:
  void Backdrop() {
    bitmap_.Reset(CreateCompatibleBitmap(screen_.get(), w_ > 0 ? w_ : 1, h_ > 0 ? h_ : 1));
    old_ = SelectObject(dc_.get(), bitmap_.get());
    gdi::Brush back(CreateSolidBrush(kBackdrop));
    RECT all{0, 0, w_, h_};
    FillRect(dc_.get(), &all, back.get());
  }

  gdi::WindowDC screen_;
  gdi::MemoryDC dc_;
  gdi::Bitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  int w_ = 0, h_ = 0;
};

// Within one unit per channel of what blending `argb` (straight alpha) over
// `back` gives: a soft edge blended, neither the mask colour nor black.
inline ::testing::AssertionResult BlendedOver(COLORREF drawn, std::uint32_t argb, COLORREF back) {
  const int a = static_cast<int>(argb >> 24);
  const int want[3] = {(static_cast<int>((argb >> 16) & 255) * a + GetRValue(back) * (255 - a)) / 255,
                       (static_cast<int>((argb >> 8) & 255) * a + GetGValue(back) * (255 - a)) / 255,
                       (static_cast<int>(argb & 255) * a + GetBValue(back) * (255 - a)) / 255};
  const int got[3] = {GetRValue(drawn), GetGValue(drawn), GetBValue(drawn)};
  for (int c = 0; c < 3; ++c)
    if (std::abs(got[c] - want[c]) > 1)
      return ::testing::AssertionFailure() << "drawn " << got[0] << "," << got[1] << "," << got[2] << " want "
                                           << want[0] << "," << want[1] << "," << want[2];
  return ::testing::AssertionSuccess();
}

}  // namespace editor_test
