// The MDI client, the frame's empty central area painted in the client colour,
// and the frame's fonts.
#include "editor/frame/mdi_client.h"

#include <windows.h>

#include "base/win32/gdi_handles.h"
#include "editor/app/settings_file.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  const FrameState& f = Frame();
  switch (msg) {
    case WM_PAINT: {
      gdi::PaintDC dc(hwnd);
      // Resolved at every paint, so a system colour follows the desktop.
      gdi::Brush brush(CreateSolidBrush(ResolveOnScreen(EditorSettings().clientColor)));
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
