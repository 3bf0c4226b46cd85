// Owning and borrowing GDI handles for every Win32 module.
//
// An owner (GdiObject, MemoryDC) deletes what it holds when it goes out of scope
// and can only be moved. A borrower (WindowDC, PaintDC) gives back to the
// platform what it lent. A selection or a state guard puts the DC back as it
// found it on scope exit, which is what a DC lent to us (DRAWITEMSTRUCT::hDC)
// needs: restore what we select, delete only what we create.
#pragma once

#include <windows.h>

#include <utility>

namespace gdi {

template <typename Handle>
class GdiObject {
 public:
  GdiObject() noexcept = default;
  explicit GdiObject(Handle handle) noexcept : handle_(handle) {}
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  ~GdiObject() { Reset(); }

  Handle get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return handle_ != nullptr; }
  Handle release() noexcept { return std::exchange(handle_, nullptr); }
  // Deletes what is held and takes the new handle; gives what DeleteObject
  // said (TRUE when nothing was held).
  BOOL Reset(Handle handle = nullptr) noexcept {
    BOOL deleted = TRUE;
    if (handle_) deleted = DeleteObject(handle_);
    handle_ = handle;
    return deleted;
  }

 private:
  Handle handle_ = nullptr;
};

using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;
using Region = GdiObject<HRGN>;

// A memory DC we created (CreateCompatibleDC), deleted on scope exit.
class MemoryDC {
 public:
  explicit MemoryDC(HDC compatibleWith) noexcept : hdc_(CreateCompatibleDC(compatibleWith)) {}
  MemoryDC(MemoryDC&& other) noexcept : hdc_(std::exchange(other.hdc_, nullptr)) {}
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  MemoryDC& operator=(MemoryDC&&) = delete;
  ~MemoryDC() {
    if (hdc_) DeleteDC(hdc_);
  }
  HDC get() const noexcept { return hdc_; }
  explicit operator bool() const noexcept { return hdc_ != nullptr; }

 private:
  HDC hdc_;
};

// A window's DC from GetDC (the screen's for a null window), given back with ReleaseDC.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd = nullptr) noexcept : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  ~WindowDC() {
    if (hdc_) ReleaseDC(hwnd_, hdc_);
  }
  HDC get() const noexcept { return hdc_; }
  explicit operator bool() const noexcept { return hdc_ != nullptr; }

 private:
  HWND hwnd_;
  HDC hdc_;
};

// BeginPaint and EndPaint as a pair.
class PaintDC {
 public:
  explicit PaintDC(HWND hwnd) noexcept : hwnd_(hwnd) { BeginPaint(hwnd_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  ~PaintDC() { EndPaint(hwnd_, &ps_); }
  HDC get() const noexcept { return ps_.hdc; }
  const RECT& dirty() const noexcept { return ps_.rcPaint; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
};

// Selects an object into a DC and puts the previous one back on scope exit.
// A null object selects nothing.
class SelectedObject {
 public:
  SelectedObject(HDC hdc, HGDIOBJ object) noexcept
      : hdc_(hdc), previous_(object ? SelectObject(hdc, object) : nullptr) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (ok()) SelectObject(hdc_, previous_);
  }
  // False when nothing was selected or the platform refused the selection
  // (a bitmap already selected elsewhere, a handle that is no longer valid).
  bool ok() const noexcept { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC hdc_;
  HGDIOBJ previous_;
};

// Text colour and background mode of a DC, put back on scope exit.
class TextStateGuard {
 public:
  explicit TextStateGuard(HDC hdc) noexcept : hdc_(hdc), color_(GetTextColor(hdc)), mode_(GetBkMode(hdc)) {}
  TextStateGuard(const TextStateGuard&) = delete;
  TextStateGuard& operator=(const TextStateGuard&) = delete;
  ~TextStateGuard() {
    SetTextColor(hdc_, color_);
    SetBkMode(hdc_, mode_);
  }

 private:
  HDC hdc_;
  COLORREF color_;
  int mode_;
};

// The current position of a DC, put back on scope exit.
class CurrentPositionGuard {
 public:
  explicit CurrentPositionGuard(HDC hdc) noexcept : hdc_(hdc) { GetCurrentPositionEx(hdc, &previous_); }
  CurrentPositionGuard(const CurrentPositionGuard&) = delete;
  CurrentPositionGuard& operator=(const CurrentPositionGuard&) = delete;
  ~CurrentPositionGuard() { MoveToEx(hdc_, previous_.x, previous_.y, nullptr); }

 private:
  HDC hdc_;
  POINT previous_{};
};

// The DC brush colour of a DC, set for a scope and put back after.
class DcBrushColor {
 public:
  DcBrushColor(HDC hdc, COLORREF color) noexcept : hdc_(hdc), previous_(SetDCBrushColor(hdc, color)) {}
  DcBrushColor(const DcBrushColor&) = delete;
  DcBrushColor& operator=(const DcBrushColor&) = delete;
  ~DcBrushColor() {
    if (previous_ != CLR_INVALID) SetDCBrushColor(hdc_, previous_);
  }

 private:
  HDC hdc_;
  COLORREF previous_;
};

// The brush origin of a DC, set for a scope and put back after.
class BrushOriginGuard {
 public:
  BrushOriginGuard(HDC hdc, int x, int y) noexcept : hdc_(hdc) { SetBrushOrgEx(hdc, x, y, &previous_); }
  BrushOriginGuard(const BrushOriginGuard&) = delete;
  BrushOriginGuard& operator=(const BrushOriginGuard&) = delete;
  ~BrushOriginGuard() { SetBrushOrgEx(hdc_, previous_.x, previous_.y, nullptr); }

 private:
  HDC hdc_;
  POINT previous_{};
};

// Everything of a DC's state (its clip region above all), saved for a scope
// and put back after: a clip narrowed for one fill leaves a borrowed DC as
// it came.
class SavedDC {
 public:
  explicit SavedDC(HDC hdc) noexcept : hdc_(hdc), saved_(SaveDC(hdc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() {
    if (saved_ != 0) RestoreDC(hdc_, saved_);
  }
  bool ok() const noexcept { return saved_ != 0; }

 private:
  HDC hdc_;
  int saved_;
};

// The rectangle (left, top)-(right, bottom), right and bottom excluded, with
// its corners rounded by an ellipse `corner` pixels across, or null. The
// platform's rounded region ends one pixel short of its right and bottom
// coordinates; one more keeps the rectangle's own size.
inline HRGN RoundedRegion(int left, int top, int right, int bottom, int corner) noexcept {
  return CreateRoundRectRgn(left, top, right + 1, bottom + 1, corner, corner);
}

// Narrows the clip region of a DC to such a rounded rectangle, given in
// logical coordinates (a clip region is in device ones). Hold a SavedDC
// around it to put the clip back.
inline bool ClipToRounded(HDC hdc, int left, int top, int right, int bottom, int corner) noexcept {
  POINT corners[2] = {{left, top}, {right, bottom}};
  if (!LPtoDP(hdc, corners, 2)) return false;
  Region region(RoundedRegion(corners[0].x, corners[0].y, corners[1].x, corners[1].y, corner));
  return region && ExtSelectClipRgn(hdc, region.get(), RGN_AND) != ERROR;
}

}  // namespace gdi
