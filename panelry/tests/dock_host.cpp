/*
 * Hosts the dock library in a live frame window and records what reaches that frame. The
 * constructor builds the frame and MDI client, then loads the DLL; the destructor undoes this in
 * reverse and notes whether the library's window classes survived. Between the two, tests create
 * panes, send a size message to force a layout, and pump the queue to collect notifications. The
 * frame procedure is a plain callback, so it shares a file-wide log with the host, which means one
 * live host at a time.
 */
#include "dock_host.h"

namespace dockhost {
namespace {

struct FrameLog {
  HWND mdiClient = nullptr;
  int sizeMessages = 0;
  std::vector<Notification> notifications;
};
FrameLog g_log;
bool g_classesOutlivedTheLibrary = false;

// Sizes are counted and still passed on to default frame handling, while the four dock
// notifications are stored and end here. Their wParam carries the dock window's handle.
LRESULT CALLBACK HostFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SIZE:
      ++g_log.sizeMessages;
      break;
    case DKN_HIDDEN:
    case DKN_SHOWN:
    case DKN_DOCKED:
    case DKN_FLOATED:
      g_log.notifications.push_back({msg, reinterpret_cast<HWND>(wParam)});
      return 0;
    default:
      break;
  }
  return DefFrameProcA(hwnd, g_log.mdiClient, msg, wParam, lParam);
}

const char kFrameClass[] = "PanelryTestFrame";

// Xvfb runs no window manager, so the platform's wait for one to acknowledge each
// hidden top-level window always runs into its two-second timeout. Unmanaged
// windows skip that wait. The X11 driver reads the setting when it loads, which is
// at the first window, after static initialisation.
struct UnmanagedWindows {
  UnmanagedWindows() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      // The size of 2 counts the terminating null.
      RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
      RegCloseKey(key);
    }
  }
} g_unmanaged;

}  // namespace

DockHost::DockHost(int clientWidth, int clientHeight, DWORD mdiStyle, DWORD mdiExStyle) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = HostFrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClass;
  RegisterClassA(&wc);

  // Reset before the frame exists, because creating it already sends messages to HostFrameProc,
  // which must not see an earlier host's MDI client.
  g_log = FrameLog{};
  RECT rc{0, 0, clientWidth, clientHeight};
  // Grows the rectangle by borders and caption, so that the client area, not the window, gets the
  // requested size.
  AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
  frame_ = CreateWindowA(kFrameClass, "Dock host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                         rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT ccs{nullptr, 1000};
  mdiClient_ = CreateWindowExA(mdiExStyle, "MDICLIENT", nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | mdiStyle,
                               0, 0, 10, 10, frame_, nullptr, instance, &ccs);
  // Must be set before the frame is shown: DefFrameProcA needs this handle to size the client,
  // created at a nominal 10 by 10.
  g_log.mdiClient = mdiClient_;
  ShowWindow(frame_, SW_SHOW);
  UpdateWindow(frame_);

  library_ = LoadLibraryA("Panelry.dll");
  if (library_) {
    createDW_ = reinterpret_cast<CreateDWProc>(
        reinterpret_cast<void*>(GetProcAddress(library_, "CreateDW")));
  }
  // Start-up traffic is drained and then forgotten, so counts begin at zero for the test.
  Pump();
  g_log.sizeMessages = 0;
  g_log.notifications.clear();
}

DockHost::~DockHost() {
  // Floating dock windows are top-level windows of their own.
  for (HWND dock : docks_) {
    // A test may have destroyed a pane already, and docked panes go down with the frame as its
    // children.
    if (IsWindow(dock) && !GetParent(dock)) DestroyWindow(dock);
  }
  if (frame_) DestroyWindow(frame_);
  // Leftover messages are dispatched while the library's code is still loaded.
  Pump();
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (library_) FreeLibrary(library_);
  WNDCLASSA wc{};
  // Asked after the unload but before the unregistering below, which would hide the answer.
  g_classesOutlivedTheLibrary = GetClassInfoA(instance, "KZ_DOCKCLASS", &wc) ||
                                GetClassInfoA(instance, "KZ_SIZERCLASS", &wc);
  UnregisterClassA("KZ_DOCKCLASS", instance);
  UnregisterClassA("KZ_SIZERCLASS", instance);
  UnregisterClassA(kFrameClass, instance);
  g_log = FrameLog{};
}

HWND DockHost::MakeContent(const char* text) {
  return CreateWindowA("STATIC", text, WS_CHILD | WS_VISIBLE | SS_CENTER, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame_, nullptr,
                       GetModuleHandleA(nullptr), nullptr);
}

HWND DockHost::Create(const DOCKINFO& info) {
  HWND dock = createDW_ ? createDW_(GetModuleHandleA(nullptr), frame_, &info) : nullptr;
  if (dock) docks_.push_back(dock);
  return dock;
}

HWND DockHost::Create(HWND content, DWORD side, LONG cxDock, LONG cyDock, const char* title,
                      DWORD closeBox, BOOL etched, LONG cxFloat, LONG cyFloat) {
  DOCKINFO info{content, side, cxDock, cyDock, cxFloat, cyFloat, title, closeBox, etched};
  return Create(info);
}

// Sent rather than posted, so the frame has handled it on return; posted notifications still wait
// for Pump.
void DockHost::Layout() { SendMessageA(frame_, WM_SIZE, SIZE_RESTORED, 0); }

void DockHost::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool DockHost::ClassesOutlivedTheLibrary() { return g_classesOutlivedTheLibrary; }

int DockHost::sizeMessages() const { return g_log.sizeMessages; }

std::vector<Notification> DockHost::TakeNotifications() {
  Pump();
  std::vector<Notification> out;
  // The swap empties the log, so each call returns only what arrived since the last.
  out.swap(g_log.notifications);
  return out;
}

RECT DockHost::InFrame(HWND hwnd) const {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  // Treats the rectangle as two points, converted from screen to frame client coordinates.
  MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// A null dock matches any window: with DKN_DOCKED logged for a and b, null gives 2 and a gives 1.
int Count(const std::vector<Notification>& list, UINT code, HWND dock) {
  int n = 0;
  for (const Notification& note : list) {
    if (note.code == code && (dock == nullptr || note.dock == dock)) ++n;
  }
  return n;
}

}  // namespace dockhost
