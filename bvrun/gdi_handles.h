// Owning and borrowing GDI handles. An owner deletes what it holds when it
// goes out of scope and can only be moved; a selection puts the previous
// object back into its DC on scope exit. A DC that the platform lends us
// (DRAWITEMSTRUCT::hDC) is never wrapped in an owner.
#pragma once

#include <windows.h>

#include <utility>

namespace bvrun {

template <typename Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  ~GdiObject() { Reset(); }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  Handle release() { return std::exchange(handle_, nullptr); }
  void Reset(Handle handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Bitmap = GdiObject<HBITMAP>;

// A memory DC we created (CreateCompatibleDC), deleted on scope exit.
class MemoryDC {
 public:
  explicit MemoryDC(HDC compatibleWith) : hdc_(CreateCompatibleDC(compatibleWith)) {}
  MemoryDC(MemoryDC&& other) noexcept : hdc_(std::exchange(other.hdc_, nullptr)) {}
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  MemoryDC& operator=(MemoryDC&&) = delete;
  ~MemoryDC() {
    if (hdc_) DeleteDC(hdc_);
  }
  HDC get() const { return hdc_; }
  explicit operator bool() const { return hdc_ != nullptr; }

 private:
  HDC hdc_;
};

// A window's DC from GetDC, given back with ReleaseDC.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  ~WindowDC() {
    if (hdc_) ReleaseDC(hwnd_, hdc_);
  }
  HDC get() const { return hdc_; }
  explicit operator bool() const { return hdc_ != nullptr; }

 private:
  HWND hwnd_;
  HDC hdc_;
};

// Selects an object into a DC and puts the previous one back on scope exit.
class SelectedObject {
 public:
  SelectedObject(HDC hdc, HGDIOBJ object) : hdc_(hdc), previous_(object ? SelectObject(hdc, object) : nullptr) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(hdc_, previous_);
  }
  // False when the platform refused the selection (a bitmap already selected
  // elsewhere, a handle that is no longer valid).
  bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC hdc_;
  HGDIOBJ previous_;
};

// Text colour and background mode of a borrowed DC, put back on scope exit.
class TextStateGuard {
 public:
  explicit TextStateGuard(HDC hdc) : hdc_(hdc), color_(GetTextColor(hdc)), mode_(GetBkMode(hdc)) {}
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

// The current position of a borrowed DC, put back on scope exit.
class CurrentPositionGuard {
 public:
  explicit CurrentPositionGuard(HDC hdc) : hdc_(hdc) { GetCurrentPositionEx(hdc, &previous_); }
  CurrentPositionGuard(const CurrentPositionGuard&) = delete;
  CurrentPositionGuard& operator=(const CurrentPositionGuard&) = delete;
  ~CurrentPositionGuard() { MoveToEx(hdc_, previous_.x, previous_.y, nullptr); }

 private:
  HDC hdc_;
  POINT previous_{};
};

// The DC brush colour of a borrowed DC, put back on scope exit.
class DcBrushColor {
 public:
  DcBrushColor(HDC hdc, COLORREF color) : hdc_(hdc), previous_(SetDCBrushColor(hdc, color)) {}
  DcBrushColor(const DcBrushColor&) = delete;
  DcBrushColor& operator=(const DcBrushColor&) = delete;
  ~DcBrushColor() {
    if (previous_ != CLR_INVALID) SetDCBrushColor(hdc_, previous_);
  }

 private:
  HDC hdc_;
  COLORREF previous_;
};

// The brush origin of a borrowed DC, put back on scope exit.
class BrushOriginGuard {
 public:
  BrushOriginGuard(HDC hdc, int x, int y) : hdc_(hdc) { SetBrushOrgEx(hdc, x, y, &previous_); }
  BrushOriginGuard(const BrushOriginGuard&) = delete;
  BrushOriginGuard& operator=(const BrushOriginGuard&) = delete;
  ~BrushOriginGuard() { SetBrushOrgEx(hdc_, previous_.x, previous_.y, nullptr); }

 private:
  HDC hdc_;
  POINT previous_{};
};

}  // namespace bvrun
