// Owners for the GDI objects and device contexts the dialog code takes, so every path releases them.
#pragma once

#include <windows.h>

namespace huebox {

// Owns a font it created; move-only.
class UniqueFont {
 public:
  UniqueFont() noexcept = default;
  explicit UniqueFont(HFONT font) noexcept : font_(font) {}
  ~UniqueFont() { reset(); }
  UniqueFont(UniqueFont&& other) noexcept : font_(other.release()) {}
  UniqueFont& operator=(UniqueFont&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueFont(const UniqueFont&) = delete;
  UniqueFont& operator=(const UniqueFont&) = delete;

  HFONT get() const noexcept { return font_; }
  HFONT release() noexcept {
    HFONT f = font_;
    font_ = nullptr;
    return f;
  }
  // Deletes the font held; returns what DeleteObject said (TRUE when there was none).
  BOOL reset(HFONT font = nullptr) noexcept {
    BOOL ok = TRUE;
    if (font_) ok = DeleteObject(font_);
    font_ = font;
    return ok;
  }

 private:
  HFONT font_ = nullptr;
};

// A window's DC from GetDC, released on scope exit.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd) noexcept : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  operator HDC() const noexcept { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// BeginPaint/EndPaint.
class PaintDC {
 public:
  explicit PaintDC(HWND hwnd) noexcept : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
  ~PaintDC() { EndPaint(hwnd_, &ps_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  operator HDC() const noexcept { return dc_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
  HDC dc_ = nullptr;
};

// Selects an object into a borrowed DC and puts the previous one back on scope exit. A null object
// selects nothing.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ obj) noexcept : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
  ~SelectedObject() {
    if (old_) SelectObject(dc_, old_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace huebox
