// The MDI client, the frame's empty central area painted in the client colour,
// and the frame's fonts.
#include <windows.h>

#include "base/win32/gdi_handles.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/shell.h"

namespace {

std::uint32_t PlatformSystemColor(std::uint32_t index) {
  // GetSysColor takes an int; an index far beyond the table is simply black.
  return index < 256 ? GetSysColor(static_cast<int>(index)) : 0;
}

}  // namespace

COLORREF ResolveOnScreen(std::uint32_t colorValue) { return ResolveColor(colorValue, PlatformSystemColor); }

void LoadStringText(int id, char* buffer, int size) {
  if (size <= 0) return;
  buffer[0] = '\0';
  LoadStringA(Frame().hInstance, static_cast<UINT>(id), buffer, size);
}

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  const FrameState& f = Frame();
  switch (msg) {
    case WM_PAINT: {
      gdi::PaintDC dc(hwnd);
      // Resolved at every paint, so a system colour follows the desktop.
      gdi::Brush brush(CreateSolidBrush(ResolveOnScreen(f.clientColor)));
      FillRect(dc.get(), &dc.dirty(), brush.get());
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SHOWWINDOW:
      UpdateWindow(hwnd);
      return 0;
    default:
      break;
  }
  return CallWindowProcA(f.previousMdiClientProc, hwnd, msg, wParam, lParam);
}

void CreateFrameFonts() {
  FrameState& f = Frame();
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  f.menuFont.Reset(CreateFontIndirectA(&metrics.lfMenuFont));
  f.messageFont.Reset(CreateFontIndirectA(&metrics.lfMessageFont));
}
