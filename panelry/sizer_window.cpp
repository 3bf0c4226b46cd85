// SizerWndProc: the thin bar that follows the cursor while a band is resized.
// It only shows its class background.
#include <windows.h>

#include "panelry_state.h"

namespace panelry {

LRESULT CALLBACK SizerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace panelry
