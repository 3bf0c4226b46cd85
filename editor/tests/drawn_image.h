// What a picture list shows for one image, drawn on a backdrop of kBackdrop,
// kept to read its pixels.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "base/win32/gdi_handles.h"

namespace editor_test {

constexpr COLORREF kBackdrop = RGB(1, 2, 3);

class Drawn {
 public:
  Drawn(HIMAGELIST list, int index) : dc_(screen_.get()) {
    ImageList_GetIconSize(list, &w_, &h_);
    bitmap_.Reset(CreateCompatibleBitmap(screen_.get(), w_ > 0 ? w_ : 1, h_ > 0 ? h_ : 1));
    old_ = SelectObject(dc_.get(), bitmap_.get());
    gdi::Brush back(CreateSolidBrush(kBackdrop));
    RECT all{0, 0, w_, h_};
    FillRect(dc_.get(), &all, back.get());
    ImageList_Draw(list, index, dc_.get(), 0, 0, ILD_TRANSPARENT);
  }
  ~Drawn() { SelectObject(dc_.get(), old_); }
  COLORREF At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  int w() const { return w_; }

 private:
  gdi::WindowDC screen_;
  gdi::MemoryDC dc_;
  gdi::Bitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  int w_ = 0, h_ = 0;
};

}  // namespace editor_test
