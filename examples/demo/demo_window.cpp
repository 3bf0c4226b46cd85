// The demo's main window. Everything Bvrun needs is one BVRInitValuesEx call
// in WM_CREATE (and one more whenever the user picks the other scheme); the
// window's own handlers below are what any application has. It hands Bvrun
// its images at 16, 24 and 32 pixels, so the menus look right at 96, 144 and
// 192 DPI.
#include "demo_window.h"

#include <cstdio>

#include "bvrun.h"
#include "resource.h"

namespace {

constexpr char kClassName[] = "BrisvelDemoWindow";

enum { kStripCount = 3 };

struct DemoState {
  HINSTANCE instance;
  // The menu strips, ours: Bvrun only borrows them. 16 x 16 with a mask
  // colour, then 24 and 32 pixels with alpha; each with its gray twin for
  // disabled items.
  BVRSTRIP strips[kStripCount];
  // Only the pointer is kept, so the name must outlive its use, as the string literals passed in
  // this file do. Null means that no scheme is loaded.
  const char* scheme;
  bool wordWrap = true;
  bool toolbar = true;
  bool statusBar = true;
  UINT align = IDM_ALIGNLEFT;
  char last[128] = "Open a menu to see it drawn by the scheme.";
} g_demo;

// Text beyond 127 characters is cut off. The background is erased too, or the end of a longer old
// line would stay visible behind a shorter one.
void SetLast(HWND hwnd, const char* text) {
  std::snprintf(g_demo.last, sizeof(g_demo.last), "%s", text);
  InvalidateRect(hwnd, nullptr, TRUE);
}

BOOL OnCreate(HWND hwnd, const CREATESTRUCTA* cs) {
  g_demo.instance = cs->hInstance;
  // LR_CREATEDIBSECTION keeps a 32-bit bitmap's alpha as the file has it.
  const int ids[kStripCount][2] = {
      {IDB_MENU, IDB_MENU_GRAY}, {IDB_MENU24, IDB_MENU24_GRAY}, {IDB_MENU32, IDB_MENU32_GRAY}};
  for (int i = 0; i < kStripCount; ++i) {
    g_demo.strips[i].hbmImages = static_cast<HBITMAP>(
        LoadImageA(cs->hInstance, MAKEINTRESOURCEA(ids[i][0]), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    g_demo.strips[i].hbmDisabled = static_cast<HBITMAP>(
        LoadImageA(cs->hInstance, MAKEINTRESOURCEA(ids[i][1]), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  ApplyScheme(hwnd, "Blue");
  HMENU menu = GetMenu(hwnd);
  CheckMenuRadioItem(menu, IDM_ALIGNLEFT, IDM_ALIGNRIGHT, g_demo.align, MF_BYCOMMAND);
  return TRUE;
}

void OnDestroy() {
  // No menu can open any more: the strips Bvrun borrowed can go.
  for (BVRSTRIP& strip : g_demo.strips) {
    DeleteObject(strip.hbmImages);
    DeleteObject(strip.hbmDisabled);
  }
  PostQuitMessage(0);
}

// The application's own menu bookkeeping still runs: Bvrun passes the message on.
void OnInitMenuPopup(HMENU popup) {
  // Runs for whichever popup opens; an id that is not found in that popup is left alone by
  // CheckMenuItem.
  CheckMenuItem(popup, IDM_WORDWRAP, g_demo.wordWrap ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(popup, IDM_TOOLBAR, g_demo.toolbar ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(popup, IDM_STATUSBAR, g_demo.statusBar ? MF_CHECKED : MF_UNCHECKED);
}

// Toggles only flip their flag here; the check mark follows when the popup is next opened and
// OnInitMenuPopup runs.
void OnCommand(HWND hwnd, UINT id) {
  switch (id) {
    case IDM_NEW: SetLast(hwnd, "New: a fresh document."); break;
    case IDM_OPEN: SetLast(hwnd, "Open: would show the file dialog."); break;
    case IDM_SAVE: SetLast(hwnd, "Save: nothing to save in a demo."); break;
    case IDM_RECENT1: case IDM_RECENT2: case IDM_RECENT3: SetLast(hwnd, "A recent file."); break;
    case IDM_EXIT: DestroyWindow(hwnd); break;
    case IDM_CUT: case IDM_COPY: case IDM_PASTE: SetLast(hwnd, "Clipboard command."); break;
    case IDM_WORDWRAP: g_demo.wordWrap = !g_demo.wordWrap; SetLast(hwnd, "Word wrap toggled."); break;
    case IDM_ALIGNLEFT: case IDM_ALIGNCENTER: case IDM_ALIGNRIGHT:
      g_demo.align = id;
      // Marks `id` and clears the others between the first and last id, so the alignment ids must
      // form one unbroken range.
      CheckMenuRadioItem(GetMenu(hwnd), IDM_ALIGNLEFT, IDM_ALIGNRIGHT, id, MF_BYCOMMAND);
      SetLast(hwnd, "Alignment changed.");
      break;
    case IDM_TOOLBAR: g_demo.toolbar = !g_demo.toolbar; SetLast(hwnd, "Toolbar toggled."); break;
    case IDM_STATUSBAR: g_demo.statusBar = !g_demo.statusBar; SetLast(hwnd, "Status bar toggled."); break;
    // A successful switch leaves the last message as it is; only a failed one replaces it.
    case IDM_SCHEME_BLUE: ApplyScheme(hwnd, "Blue"); break;
    case IDM_SCHEME_WEAVE: ApplyScheme(hwnd, "Weave"); break;
    case IDM_HELP: SetLast(hwnd, "Help: every popup here is drawn by Bvrun.dll."); break;
    case IDM_ABOUT:
      MessageBoxA(hwnd, "Brisvel demo: menus drawn by Bvrun.dll from a BVSCHEME resource.", "About Demo",
                  MB_OK | MB_ICONINFORMATION);
      break;
    default: break;
  }
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  // A stock font needs no deletion, but the DC gets its old font back before EndPaint.
  HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  char line[160];
  // The scheme is null after a failed ApplyScheme, and a null must not reach %s.
  std::snprintf(line, sizeof(line), "Scheme: %s", g_demo.scheme ? g_demo.scheme : "(none)");
  TextOutA(hdc, 16, 16, line, lstrlenA(line));
  TextOutA(hdc, 16, 40, g_demo.last, lstrlenA(g_demo.last));
  static const char kHint[] = "View > Scheme Blue / Scheme Weave switches the look.";
  TextOutA(hdc, 16, 64, kHint, lstrlenA(kHint));
  SetBkMode(hdc, oldMode);
  SelectObject(hdc, oldFont);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK DemoWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    // For WM_CREATE, 0 lets creation go on, while -1 destroys the window and makes CreateWindowA
    // return null.
    case WM_CREATE: return OnCreate(hwnd, reinterpret_cast<CREATESTRUCTA*>(lParam)) ? 0 : -1;
    case WM_INITMENUPOPUP: OnInitMenuPopup(reinterpret_cast<HMENU>(wParam)); return 0;
    // The high word tells a menu choice from an accelerator; dropping it makes both run the same
    // command.
    case WM_COMMAND: OnCommand(hwnd, LOWORD(wParam)); return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

const char* CurrentScheme() { return g_demo.scheme; }

void ApplyScheme(HWND hwnd, const char* scheme) {
  if (!BVRInitValuesEx(hwnd, g_demo.instance, g_demo.strips, kStripCount, scheme, FALSE)) {
    g_demo.scheme = nullptr;
    SetLast(hwnd, "The scheme resource is missing: the menus keep the platform's look.");
    return;
  }
  g_demo.scheme = scheme;
  CheckMenuRadioItem(GetMenu(hwnd), IDM_SCHEME_BLUE, IDM_SCHEME_WEAVE,
                     lstrcmpA(scheme, "Blue") == 0 ? IDM_SCHEME_BLUE : IDM_SCHEME_WEAVE, MF_BYCOMMAND);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Registers the class and creates the window, giving null if either fails. A second call fails at
// the registration, because the class name is then already taken.
HWND CreateDemoWindow(HINSTANCE instance, int show) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DemoWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  // A system colour used as a class brush is passed as its index plus one, which keeps index 0
  // apart from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kClassName;
  if (!RegisterClassA(&wc)) return nullptr;
  // WM_CREATE is handled inside this call, so the scheme is applied before the handle is returned.
  // The menu now belongs to the window and is destroyed with it.
  HWND hwnd = CreateWindowA(kClassName, "Brisvel Demo", WS_OVERLAPPEDWINDOW, 40, 40, 640, 420, nullptr,
                            LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MAINMENU)), instance, nullptr);
  if (hwnd) {
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
  }
  return hwnd;
}
