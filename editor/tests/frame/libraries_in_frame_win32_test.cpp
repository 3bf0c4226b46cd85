// Bvrun and Panelry both subclass the editor's frame. After the user has
// floated, docked and closed panes, the frame's popups are still drawn by the
// built-in scheme; and when the program ends, no window is left with one of
// our procedures in it.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/win32/bitmap_file.h"
#include "editor/app/startup.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"
#include "panelry.h"

using namespace editor_test;

namespace {

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Mouse input as the user gives it, handled as it arrives.
INPUT MouseAt(POINT p, DWORD flags) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((p.x * 65535LL + w / 2) / (w - 1));
  in.mi.dy = static_cast<LONG>((p.y * 65535LL + h / 2) / (h - 1));
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return in;
}

// The input comes from a thread of its own while this one goes on handling
// messages, as it would from the mouse: a drag may run a loop of its own.
void SendWhilePumping(std::vector<INPUT> inputs) {
  std::atomic<bool> done{false};
  std::thread sender([&] {
    for (INPUT& in : inputs) {
      SendInput(1, &in, sizeof in);
      Sleep(40);
    }
    Sleep(200);
    done = true;
  });
  while (!done) {
    Pump();
    Sleep(5);
  }
  sender.join();
  Pump();
}

void Drag(POINT from, POINT to) {
  std::vector<INPUT> inputs{MouseAt(from, 0), MouseAt(from, MOUSEEVENTF_LEFTDOWN)};
  for (int i = 1; i <= 10; ++i)
    inputs.push_back(MouseAt(POINT{from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}, 0));
  inputs.push_back(MouseAt(to, MOUSEEVENTF_LEFTUP));
  SendWhilePumping(inputs);
}

void ClickAt(POINT p) {
  SendWhilePumping({MouseAt(p, 0), MouseAt(p, MOUSEEVENTF_LEFTDOWN), MouseAt(p, MOUSEEVENTF_LEFTUP)});
}

// A docked captioned pane: its caption runs along the top of the dock window,
// above the content window; the close box sits at the caption's right end.
POINT OnCaption(HWND dock, HWND content, int fromLeft) {
  RECT client{}, inner{};
  GetClientRect(dock, &client);
  MapWindowPoints(dock, nullptr, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(content, &inner);
  return POINT{client.left + fromLeft, (client.top + inner.top) / 2};
}

POINT OnCloseBox(HWND dock, HWND content) {
  RECT client{}, inner{};
  GetClientRect(dock, &client);
  MapWindowPoints(dock, nullptr, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(content, &inner);
  const int captionHeight = inner.top - client.top;
  return POINT{client.right - captionHeight / 2 - 2, (client.top + inner.top) / 2};
}

DOCKPLACEMENT PlacementOf(HWND dock) {
  DOCKPLACEMENT p{};
  SendMessageA(dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  return p;
}

bool ViewChecked(int id) { return (GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

// What the View popup showed while it was open.
struct ViewPopup {
  HMENU popup = nullptr;
  int ticks = 0;
  bool captured = false;
  bool ownerDrawn = false;
  RECT items[6]{};
  COLORREF highlightLeft = 0, highlightRight = 0;
  int imageMatches[6]{};
  int imageOpaque = 0;
  std::string shot;
} g_view;

// Image 17 of the editor's menu strip: the built-in scheme's mark of a checked View item.
std::vector<COLORREF> CheckedViewImage() {
  std::vector<COLORREF> pixels;
  auto strip = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(105), IMAGE_BITMAP, 0, 0, 0));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, strip);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, 16 * 16 + x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(strip);
  return pixels;
}

void CALLBACK LookAtViewPopup(HWND, UINT, UINT_PTR, DWORD) {
  ++g_view.ticks;
  if (g_view.ticks == 1) {
    keybd_event(VK_DOWN, 0, 0, 0);  // the first item highlighted, as the keyboard does it
    keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    return;
  }
  if (g_view.ticks == 4 && !g_view.captured) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(g_view.popup, 0, TRUE, &info);
    g_view.ownerDrawn = (info.fType & MFT_OWNERDRAW) != 0;
    for (int i = 0; i < 6; ++i) GetMenuItemRect(nullptr, g_view.popup, i, &g_view.items[i]);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, shot);
    BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    const RECT& first = g_view.items[0];
    g_view.highlightLeft = GetPixel(dc, first.left + 1, first.bottom - 2);
    g_view.highlightRight = GetPixel(dc, first.right - 2, first.bottom - 2);
    const std::vector<COLORREF> image = CheckedViewImage();
    g_view.imageOpaque = 0;
    for (COLORREF c : image) g_view.imageOpaque += c != RGB(255, 0, 255);
    for (int i = 0; i < 6; ++i) {
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const COLORREF want = image[y * 16 + x];
          if (want != RGB(255, 0, 255) &&
              Near(GetPixel(dc, g_view.items[i].left + 3 + x, g_view.items[i].top + 3 + y), want, 8))
            ++g_view.imageMatches[i];
        }
    }
    SelectObject(dc, old);
    gdi::WriteBitmapFile(shot, g_view.shot.c_str());
    DeleteObject(shot);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    g_view.captured = true;
  }
  if (g_view.ticks >= 5) EndMenu();
}

struct ExitLook {
  HWND frame = nullptr;
  bool sawDestroy = false;
  // Window procedures against class procedures, once the frame's WM_DESTROY has run.
  struct Control {
    const char* name;
    HWND hwnd;
    LONG_PTR proc = 0, classProc = 0;
  };
  std::vector<Control> controls;
} g_exit;

LRESULT CALLBACK AfterFrameMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* ret = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && ret->hwnd == g_exit.frame && ret->message == WM_DESTROY) {
    g_exit.sawDestroy = true;
    for (auto& c : g_exit.controls) {
      c.proc = GetWindowLongPtrA(c.hwnd, GWLP_WNDPROC);
      c.classProc = static_cast<LONG_PTR>(GetClassLongPtrA(c.hwnd, GCLP_WNDPROC));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param) {
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  // The system's own input-method window belongs to every GUI thread.
  if (lstrcmpiA(cls, "IME") != 0) reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
  return TRUE;
}

}  // namespace

TEST(LibrariesInFrame, MenusStayDrawnByTheSchemeAfterDockingAndNothingStaysSubclassedAtExit) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir dir;
  HWND frame = StartEditor(dir.Dir());
  ASSERT_TRUE(IsWindow(frame));
  FrameState& f = Frame();
  SetForegroundWindow(frame);
  for (int id = IDM_VIEW_BITMAPS; id <= IDM_VIEW_SCHEMES; ++id) SendMessageA(frame, WM_COMMAND, id, 0);
  Pump();
  ASSERT_TRUE(IsWindowVisible(f.dockOutput));
  ASSERT_TRUE(IsWindowVisible(f.dockBitmaps));

  // Output: floated by dragging its caption into the middle of the frame, then docked again.
  RECT middle{};
  GetWindowRect(f.hwndMdiClient, &middle);
  Drag(OnCaption(f.dockOutput, f.hwndOutput, 40), POINT{(middle.left + middle.right) / 2, (middle.top + middle.bottom) / 2});
  EXPECT_EQ(PlacementOf(f.dockOutput).fDocked, 0) << "the dragged Output pane floats";
  EXPECT_NE(GetParent(f.dockOutput), frame);
  SendMessageA(f.dockOutput, DKM_DOCK, 0, 0);
  Pump();
  EXPECT_EQ(PlacementOf(f.dockOutput).fDocked, 1);
  EXPECT_EQ(GetParent(f.dockOutput), frame);

  // Preview floats and stays floating to the end.
  SendMessageA(f.dockPreview, DKM_FLOAT, 0, 0);
  Pump();
  EXPECT_EQ(PlacementOf(f.dockPreview).fDocked, 0);
  EXPECT_TRUE(IsWindowVisible(f.dockPreview));
  RECT floating{};
  GetWindowRect(f.dockPreview, &floating);
  std::printf("floating Preview at %ld,%ld-%ld,%ld\n", floating.left, floating.top, floating.right, floating.bottom);

  // Bitmaps: closed with its close box.
  ClickAt(OnCloseBox(f.dockBitmaps, f.hwndBitmaps));
  EXPECT_FALSE(IsWindowVisible(f.dockBitmaps)) << "the close box hides the Bitmaps pane";
  EXPECT_FALSE(ViewChecked(IDM_VIEW_BITMAPS));
  EXPECT_TRUE(ViewChecked(IDM_VIEW_OUTPUT));

  // The View popup, opened as the menu bar would: drawn by Bvrun from the built-in scheme.
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  const std::string folder(exe, std::string(exe).find_last_of('\\') + 1);
  g_view = ViewPopup{};
  g_view.popup = GetSubMenu(f.hMenu, 3);
  g_view.shot = folder + "editor_view_popup_after_docking.bmp";
  SetForegroundWindow(frame);
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, LookAtViewPopup);
  TrackPopupMenu(g_view.popup, TPM_LEFTALIGN | TPM_TOPALIGN, 300, 120, 0, frame, nullptr);
  KillTimer(nullptr, timer);
  Pump();
  ASSERT_TRUE(g_view.captured);
  EXPECT_TRUE(g_view.ownerDrawn) << "Bvrun still turns the frame's popup items owner-drawn";
  EXPECT_EQ(g_view.items[0].bottom - g_view.items[0].top, 22) << "items measured by Bvrun";
  EXPECT_TRUE(Near(g_view.highlightLeft, GetSysColor(COLOR_ACTIVECAPTION), 24)) << std::hex << g_view.highlightLeft;
  EXPECT_TRUE(Near(g_view.highlightRight, GetSysColor(COLOR_GRADIENTACTIVECAPTION), 24)) << std::hex << g_view.highlightRight;
  ASSERT_GT(g_view.imageOpaque, 20);
  // Bitmaps (item 0) is closed: no mark; the five others are shown: image 17.
  EXPECT_LT(g_view.imageMatches[0], g_view.imageOpaque / 2) << "the closed Bitmaps pane's item is unchecked";
  for (int i = 1; i < 6; ++i)
    EXPECT_GE(g_view.imageMatches[i] * 100, g_view.imageOpaque * 95) << "View item " << i << " shows image 17";
  std::printf("screenshot: %s\n", g_view.shot.c_str());

  // Exit as the program exits: WM_CLOSE, then the message loop runs out.
  g_exit = ExitLook{};
  g_exit.frame = frame;
  g_exit.controls = {{"MDI client", f.hwndMdiClient},
                     {"Menu Items tree", f.itemsTree.hwnd},
                     {"Schemes tree", f.schemesTree.hwnd},
                     {"Preview list", f.previewList.hwnd}};
  for (auto& c : g_exit.controls) {
    EXPECT_NE(GetWindowLongPtrA(c.hwnd, GWLP_WNDPROC), static_cast<LONG_PTR>(GetClassLongPtrA(c.hwnd, GCLP_WNDPROC)))
        << c.name << " is subclassed while the editor runs";
  }
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterFrameMessage, nullptr, GetCurrentThreadId());
  PostMessageA(frame, WM_CLOSE, 0, 0);
  const int exitCode = RunMessageLoop();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(IsWindow(frame));
  ASSERT_TRUE(g_exit.sawDestroy);
  for (const auto& c : g_exit.controls)
    EXPECT_EQ(c.proc, c.classProc) << c.name << " has its class procedure again after the frame's WM_DESTROY";

  // Nothing of the editor outlives its frame: no dock window (the floating one
  // included), sizer bar or pane is left with one of our procedures.
  std::vector<HWND> left;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&left));
  std::string names;
  for (HWND hwnd : left) {
    char cls[64] = "";
    GetClassNameA(hwnd, cls, sizeof cls);
    names += std::string(cls) + " ";
  }
  EXPECT_TRUE(left.empty()) << "windows left after exit: " << names;
}
