// CreateDW, the library's one export: wraps a host window in a dock window.
#include <windows.h>

#include "panelry_state.h"

namespace panelry {
namespace {

constexpr DWORD kDockedStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Registered once per load with the host's instance, and unregistered when the
// library is unloaded.
void RegisterClasses(HINSTANCE instance) {
  WNDCLASSA dock{};
  dock.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  dock.lpfnWndProc = DockWndProc;
  dock.hInstance = instance;
  dock.hCursor = State().arrowCursor;
  dock.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  dock.lpszClassName = "KZ_DOCKCLASS";
  RegisterClassA(&dock);

  WNDCLASSA sizer{};
  sizer.style = CS_HREDRAW | CS_VREDRAW;
  sizer.lpfnWndProc = SizerWndProc;
  sizer.hInstance = instance;
  sizer.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  sizer.lpszClassName = "KZ_SIZERCLASS";
  RegisterClassA(&sizer);
}

HWND CreateDockWindow(HINSTANCE instance, HWND frame, const DOCKINFO& info) {
  LibraryState& s = State();
  StartUp();
  if (!s.classInstance) {
    RegisterClasses(instance);
    s.classInstance = instance;
  }

  if (!s.mdiClient) s.mdiClient = FindWindowExA(frame, nullptr, "MDIClient", nullptr);

  // Titles are kept to 127 characters, in the record and in the window text alike.
  char title[sizeof(DOCKREC::szTitle)] = "";
  if (info.lpszTitle) lstrcpynA(title, info.lpszTitle, sizeof title);

  // The window comes first: one that cannot be made leaves no record, no subclass
  // and the content window where it was. Messages it gets while being created find
  // no record yet and are handled by default.
  HWND dock = CreateWindowExA(WS_EX_TOOLWINDOW, "KZ_DOCKCLASS", info.lpszTitle ? title : nullptr,
                              kDockedStyle, 0, 0, 0, 0, frame, nullptr, instance, nullptr);
  if (!dock) {
    if (s.count == 0) ReleaseCaptionFont();
    return nullptr;
  }
  if (!GrowDockList()) {
    DestroyWindow(dock);
    return nullptr;
  }
  const int index = s.count - 1;
  ZeroMemory(&s.list[index], sizeof(DOCKREC));
  s.list[index].hwndDock = dock;

  if (!s.frame) {
    s.frame = frame;
    s.frameSubclass.Install(frame, FrameSubclassProc);
  }

  if (!s.sizer) {
    s.sizer = CreateWindowExA(0, "KZ_SIZERCLASS", "", WS_POPUP, 0, 0, 0, 0, s.frame, nullptr,
                              instance, nullptr);
  }

  // Moving the content window in may send messages; the list is looked up again.
  if (info.hwndClient) {
    State().list[index].hwndClient = info.hwndClient;
    SetParent(info.hwndClient, dock);
  }
  DOCKREC& r = State().list[index];
  r.fCloseBox = static_cast<int32_t>(info.fCloseBox);
  r.fCaption = 1;
  if (info.lpszTitle) {
    lstrcpyA(r.szTitle, title);
  } else if (info.fCloseBox == 0) {
    r.fCaption = 0;
  }
  r.nSide = static_cast<int32_t>(info.nSide);
  r.cxDock = info.cxDock;
  r.cyDock = info.cyDock;
  r.cxFloat = info.cxFloat;
  r.cyFloat = info.cyFloat;
  r.xFloat = 100;
  r.yFloat = 100;
  if (info.nSide != DOCK_NONE) r.fDocked = 1;
  r.fVisible = 1;
  r.nOrder = index + 1;
  r.fEtched = info.fEtched;
  return dock;
}

}  // namespace
}  // namespace panelry

extern "C" HWND WINAPI CreateDW(HINSTANCE hInstance, HWND hwndFrame, const DOCKINFO* info) noexcept {
  if (!info) return nullptr;
  DOCKINFO copy;
  CopyMemory(&copy, info, sizeof copy);
  return panelry::CreateDockWindow(hInstance, hwndFrame, copy);
}
