// Library entry point, start-up and the dock list.
#include <windows.h>

#include "base/win32/gdi_handles.h"
#include "base/win32/platform_version.h"
#include "panelry_state.h"

namespace panelry {

LibraryState& State() {
  static LibraryState state;
  return state;
}

void StartUp() {
  LibraryState& s = State();
  if (s.started) return;
  s.started = true;
  s.metrics.cy = GetSystemMetrics(SM_CYDLGFRAME);
  s.metrics.cx = GetSystemMetrics(SM_CXDLGFRAME);
  s.arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
  s.sizeNSCursor = LoadCursorA(nullptr, IDC_SIZENS);
  s.sizeWECursor = LoadCursorA(nullptr, IDC_SIZEWE);

  // Version 4.0 has no gradient captions.
  s.gradient = !PlatformReportsVersion40();
}

void MakeCaptionFont() {
  LibraryState& s = State();
  if (s.captionFont) return;
  const gdi::WindowDC screen;
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(8, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
  lf.lfWeight = 900;
  lstrcpyA(lf.lfFaceName, "MS San Serif");
  s.captionFont = CreateFontIndirectA(&lf);
  SIZE extent{};
  {
    gdi::SelectedObject font(screen.get(), s.captionFont);
    GetTextExtentPoint32A(screen.get(), "Caption", 7, &extent);
  }
  s.metrics.captionHeight = extent.cy + 2;
}

const FrameMetrics& Metrics() {
  MakeCaptionFont();
  return State().metrics;
}

void ReleaseCaptionFont() {
  LibraryState& s = State();
  if (s.captionFont) DeleteObject(s.captionFont);
  s.captionFont = nullptr;
}

// At process exit the window system may already be gone: only memory is given
// back then. When the host unloads the library, the classes go too, so that no
// class is left whose procedure is code that is no longer there.
void ShutDown(bool processEnding) {
  LibraryState& s = State();
  if (s.listBlock) {
    LocalUnlock(s.listBlock);
    LocalFree(s.listBlock);
  }
  s.listBlock = nullptr;
  s.list = nullptr;
  s.count = 0;
  if (processEnding) return;
  // A frame that outlives the library gets its own procedure back.
  s.frameSubclass.Remove();
  ReleaseCaptionFont();
  if (s.classInstance) {
    UnregisterClassA("KZ_DOCKCLASS", s.classInstance);
    UnregisterClassA("KZ_SIZERCLASS", s.classInstance);
    s.classInstance = nullptr;
  }
}

bool GrowDockList() {
  LibraryState& s = State();
  constexpr UINT kFlags = LMEM_MOVEABLE | LMEM_ZEROINIT;
  if (!s.listBlock) {
    HLOCAL block = LocalAlloc(kFlags, sizeof(DOCKREC));
    if (!block) return false;
    void* p = LocalLock(block);
    if (!p) {
      LocalFree(block);
      return false;
    }
    s.listBlock = block;
    s.list = static_cast<DOCKREC*>(p);
    s.count = 1;
    return true;
  }
  // The block may move: unlock it, grow it and lock it again. On failure the old
  // block is still there, locked, with every record in it.
  LocalUnlock(s.listBlock);
  HLOCAL grown = LocalReAlloc(s.listBlock, (s.count + 1) * sizeof(DOCKREC), kFlags);
  if (grown) s.listBlock = grown;
  s.list = static_cast<DOCKREC*>(LocalLock(s.listBlock));
  if (!grown || !s.list) return false;
  ++s.count;
  return true;
}

int FindRecordIndex(HWND hwndDock) {
  LibraryState& s = State();
  if (!hwndDock) return -1;
  for (int k = 0; k < s.count; ++k) {
    if (s.list[k].hwndDock == hwndDock) return k;
  }
  return -1;
}

// Takes a record out of the list; the ones after it move up, keeping their order.
void RemoveRecord(int index) {
  LibraryState& s = State();
  if (index < 0 || index >= s.count) return;
  for (int k = index; k + 1 < s.count; ++k) {
    s.list[k] = s.list[k + 1];
    s.list[k].nOrder = k + 1;
  }
  --s.count;
  ZeroMemory(&s.list[s.count], sizeof(DOCKREC));
}

DOCKREC* FindRecord(HWND hwndDock) {
  const int k = FindRecordIndex(hwndDock);
  return k < 0 ? nullptr : &State().list[k];
}

}  // namespace panelry

// Nothing of the window system is touched while the loader runs this: the work
// is done when the first dock window is made. lpReserved is not null when the
// process is ending rather than the library being unloaded.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) noexcept {
  if (reason == DLL_PROCESS_DETACH) panelry::ShutDown(reserved != nullptr);
  return TRUE;
}
