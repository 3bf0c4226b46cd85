// Panelry.dll in a real MDI frame under the platform: the export, the layout
// passes, the host messages and notifications, placements, the mouse gestures
// (by sending the messages a user's actions produce), drag and drop, and a look
// at the painted screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "dock_geometry.h"
#include "dock_host.h"
#include "panelry.h"

using dockhost::Count;
using dockhost::DockHost;

inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

namespace {

RECT R(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }

DOCKPLACEMENT PlacementOf(HWND dock) {
  DOCKPLACEMENT p;
  std::memset(&p, 0xCC, sizeof p);
  EXPECT_EQ(SendMessageA(dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p)), 0);
  return p;
}

LONG Style(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }
LONG ExStyle(HWND hwnd) { return GetWindowLongA(hwnd, GWL_EXSTYLE); }

// --- the export ------------------------------------------------------------

TEST(Geometry, MulDivAgreesWithThePlatform) {
  const int values[] = {0, 1, -1, 2, -2, 3, 7, 50, 99, 100, 101, 250, -250, 380, 65535, -65536,
                        2000000000, -2000000000};
  for (int a : values) {
    for (int b : values) {
      for (int c : values) {
        ASSERT_EQ(panelry::MulDiv(a, b, c), ::MulDiv(a, b, c)) << a << " * " << b << " / " << c;
      }
    }
  }
}

TEST(Export, PlainNameStandardCallAndClasses) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  EXPECT_EQ(GetProcAddress(host.library(), "CreateDW@12"), nullptr);
  EXPECT_EQ(GetProcAddress(host.library(), "_CreateDW@12"), nullptr);

  WNDCLASSA wc{};
  EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), "KZ_DOCKCLASS", &wc));
  // Called through a pointer of the standard calling convention: a callee that did
  // not pop its three arguments would leave the stack pointer off here.
  HWND dock = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "KZ_DOCKCLASS", &wc));
  EXPECT_EQ(wc.style, UINT(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
  ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "KZ_SIZERCLASS", &wc));
  EXPECT_EQ(wc.style, UINT(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));

  char cls[64] = "";
  GetClassNameA(dock, cls, sizeof cls);
  EXPECT_STREQ(cls, "KZ_DOCKCLASS");
  EXPECT_EQ(Style(dock), LONG(0x56000000));
  EXPECT_TRUE(ExStyle(dock) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(GetParent(dock), host.frame());
  char text[64] = "";
  GetWindowTextA(dock, text, sizeof text);
  EXPECT_STREQ(text, "A");
  // The sizer bar is a hidden popup owned by the frame.
  HWND sizer = FindWindowA("KZ_SIZERCLASS", nullptr);
  ASSERT_NE(sizer, nullptr);
  EXPECT_EQ(GetWindow(sizer, GW_OWNER), host.frame());
  EXPECT_FALSE(IsWindowVisible(sizer));
}

// --- layout ------------------------------------------------------------------

TEST(Layout, BandsInListOrderAndTheRestToTheMdiClient) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND cx = host.MakeContent("x");
  HWND x = host.Create(cx, DOCK_LEFT, 100, 0, "X");
  HWND y = host.Create(host.MakeContent("y"), DOCK_TOP, 0, 50, "Y");
  HWND z = host.Create(host.MakeContent("z"), DOCK_LEFT, 80, 0, "Z");
  // CreateDW lays nothing out; the content window is already inside.
  EXPECT_EQ(host.InFrame(x).right - host.InFrame(x).left, 0);
  EXPECT_EQ(GetParent(cx), x);
  EXPECT_EQ(host.TakeNotifications().size(), 0u);

  // A real resize of the frame: the host's procedure sees no WM_SIZE any more.
  RECT wr;
  GetWindowRect(host.frame(), &wr);
  SetWindowPos(host.frame(), nullptr, 0, 0, wr.right - wr.left + 40, wr.bottom - wr.top,
               SWP_NOMOVE | SWP_NOZORDER);
  SetWindowPos(host.frame(), nullptr, 0, 0, wr.right - wr.left, wr.bottom - wr.top,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(host.sizeMessages(), 0);

  EXPECT_EQ(host.InFrame(x), R(0, 0, 100, 400));
  EXPECT_EQ(host.InFrame(y), R(100, 0, 600, 50));
  EXPECT_EQ(host.InFrame(z), R(100, 50, 180, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(180, 50, 600, 400));
  // The content window fills what the caption and the edge leave free.
  RECT content = host.InFrame(cx);
  EXPECT_EQ(content.left, 1);
  EXPECT_EQ(content.right, 100 - GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(content.bottom, 400);
  EXPECT_GT(content.top, 2 * GetSystemMetrics(SM_CYDLGFRAME));

  // Two passes, one DKN_DOCKED for each window in each.
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_DOCKED, x), 2);
  EXPECT_EQ(Count(notes, DKN_DOCKED, y), 2);
  EXPECT_EQ(Count(notes, DKN_DOCKED, z), 2);
  EXPECT_EQ(notes.size(), 6u);
}

TEST(Layout, MdiClientWithEdgeAndScrollBarsLeavesNoGaps) {
  DockHost host(600, 400, WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE);
  ASSERT_TRUE(host.ok());
  HWND x = host.Create(host.MakeContent("x"), DOCK_LEFT, 100, 0, "X");
  HWND y = host.Create(host.MakeContent("y"), DOCK_TOP, 0, 50, "Y");
  HWND z = host.Create(host.MakeContent("z"), DOCK_LEFT, 80, 0, "Z");
  // Scroll bars as a document out of view would bring them.
  ShowScrollBar(host.mdiClient(), SB_BOTH, TRUE);
  RECT client;
  GetClientRect(host.mdiClient(), &client);
  RECT outer = host.InFrame(host.mdiClient());
  ASSERT_GE((outer.right - outer.left) - client.right, 16);
  host.Layout();
  EXPECT_EQ(host.InFrame(x), R(0, 0, 100, 400));
  EXPECT_EQ(host.InFrame(y), R(100, 0, 600, 50));
  EXPECT_EQ(host.InFrame(z), R(100, 50, 180, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(180, 50, 600, 400));
}

TEST(Layout, HiddenAndFloatingWindowsTakeNoBand) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_TOP, 0, 60, "B");
  HWND c = host.Create(host.MakeContent("c"), DOCK_BOTTOM, 0, 70, "C");
  SendMessageA(a, DKM_HIDE, 0, 0);
  SendMessageA(b, DKM_FLOAT, 0, 0);
  host.TakeNotifications();
  host.Layout();
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_DOCKED, nullptr), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, c), 1);
  EXPECT_EQ(host.InFrame(c), R(0, 330, 600, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 600, 330));
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_TRUE(IsWindowVisible(b));
  // A floating window is owned by the frame, so it is destroyed with the frame.
  EXPECT_EQ(GetParent(b), nullptr);
  EXPECT_EQ(GetWindow(b, GW_OWNER), host.frame());
}

TEST(Layout, BandLargerThanTheRemainingArea) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_TOP, 0, 500, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_LEFT, 120, 0, "B");
  host.Layout();
  // A takes all the height there is; what comes after it has none.
  EXPECT_EQ(host.InFrame(a), R(0, 0, 600, 400));
  EXPECT_EQ(host.InFrame(b), R(0, 400, 120, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(120, 400, 600, 400));
  // Once A is smaller, the others get their room back.
  DOCKPLACEMENT p = PlacementOf(a);
  p.cyDock = 300;
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  EXPECT_EQ(host.InFrame(a), R(0, 0, 600, 300));
  EXPECT_EQ(host.InFrame(b), R(0, 300, 120, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(120, 300, 600, 400));
}

// A frame whose client area is smaller than its bands, as a small window or a
// stored placement too large for it makes it: the bands and the MDI client
// stay inside the client area, the bands of each axis sharing it in
// proportion to their sizes.
TEST(Layout, BandsWiderThanTheFrameStayInsideIt) {
  DockHost host(612, 383);
  ASSERT_TRUE(host.ok());
  HWND bar = host.Create(host.MakeContent("toolbar"), DOCK_TOP, 35, 35, nullptr, 0);
  HWND wide = host.Create(host.MakeContent("wide"), DOCK_LEFT, 900, 0, "Wide");
  HWND right = host.Create(host.MakeContent("right"), DOCK_RIGHT, 480, 0, "Right");
  HWND bottom = host.Create(host.MakeContent("bottom"), DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  // 900 and 480 in 612: 399 and 212 (rounded down), the MDI client the 1 left.
  EXPECT_EQ(host.InFrame(bar), R(0, 0, 612, 35));
  EXPECT_EQ(host.InFrame(wide), R(0, 35, 399, 383));
  EXPECT_EQ(host.InFrame(right), R(400, 35, 612, 383));
  EXPECT_EQ(host.InFrame(bottom), R(399, 283, 400, 383));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(399, 35, 400, 283));

  // The frame made smaller by the user, then larger again: the system's own
  // WM_SIZE lays it out, and everything stays inside each time.
  for (const SIZE outer : {SIZE{260, 200}, SIZE{140, 120}, SIZE{1100, 500}}) {
    SetWindowPos(host.frame(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(host.frame(), &client);
    for (HWND w : {bar, wide, right, bottom, host.mdiClient()}) {
      const RECT r = host.InFrame(w);
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom &&
                  r.left <= r.right && r.top <= r.bottom)
          << outer.cx << "x" << outer.cy << ": (" << r.left << "," << r.top << "," << r.right << "," << r.bottom
          << ") in a client area of " << client.right << "x" << client.bottom;
    }
  }
  RECT client{};
  GetClientRect(host.frame(), &client);
  const LONG wideShare = static_cast<LONG>(900LL * client.right / 1380);
  EXPECT_EQ(host.InFrame(wide), R(0, 35, wideShare, client.bottom));
  EXPECT_EQ(host.InFrame(right).right - host.InFrame(right).left, static_cast<LONG>(480LL * client.right / 1380));
}

TEST(Layout, WindowWithoutCaptionOrWithoutSide) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND bar = host.Create(host.MakeContent("toolbar"), DOCK_TOP, 35, 35, nullptr, 0);
  HWND none = host.Create(host.MakeContent("none"), DOCK_NONE, 100, 100, "None");
  HWND boxOnly = host.Create(host.MakeContent("box"), DOCK_LEFT, 90, 0, nullptr, 1);
  host.Layout();
  EXPECT_EQ(host.InFrame(bar), R(0, 0, 600, 35));
  EXPECT_EQ(host.InFrame(boxOnly), R(0, 35, 90, 400));
  RECT rc = host.InFrame(none);
  EXPECT_EQ(rc.right - rc.left, 0);
  EXPECT_EQ(PlacementOf(none).fDocked, 0);
  // Docked with no side, it is docked but placed nowhere.
  SendMessageA(none, DKM_DOCK, 0, 0);
  EXPECT_EQ(PlacementOf(none).fDocked, 1);
  rc = host.InFrame(none);
  EXPECT_EQ(rc.right - rc.left, 0);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(90, 35, 600, 400));
  // No caption: cannot be floated.
  SendMessageA(bar, DKM_FLOAT, 0, 0);
  EXPECT_EQ(GetParent(bar), host.frame());
  EXPECT_EQ(PlacementOf(bar).fDocked, 1);
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, nullptr), 0);
  // A close box without a title still makes a caption, and so a floatable window.
  SendMessageA(boxOnly, DKM_FLOAT, 0, 0);
  EXPECT_EQ(PlacementOf(boxOnly).fDocked, 0);
}

// --- host messages -------------------------------------------------------------

TEST(HostMessages, HideAndShow) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_RIGHT, 150, 0, "A");
  host.Layout();
  host.TakeNotifications();
  EXPECT_EQ(SendMessageA(a, DKM_HIDE, 0, 0), 0);
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_EQ(PlacementOf(a).fVisible, 0);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 600, 400));
  EXPECT_EQ(host.TakeNotifications().size(), 0u);

  EXPECT_EQ(SendMessageA(a, DKM_SHOW, 0, 0), 0);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_EQ(host.InFrame(a), R(450, 0, 600, 400));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_SHOWN, a), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, a), 1);
}

// A frame that builds its panes while hidden (as the editor does in its
// WM_CREATE) pays for one layout pass, made as it is shown: before that nothing
// of it can be seen, after it every band is where the messages put it.
TEST(HostMessages, HiddenFrameIsLaidOutOnceWhenShown) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND left = host.Create(host.MakeContent("l"), DOCK_LEFT, 100, 0, "L");
  HWND top = host.Create(host.MakeContent("t"), DOCK_TOP, 0, 50, "T");
  HWND right = host.Create(host.MakeContent("r"), DOCK_RIGHT, 120, 0, "R");
  host.Layout();
  ShowWindow(host.frame(), SW_HIDE);
  host.TakeNotifications();

  SendMessageA(left, DKM_HIDE, 0, 0);
  SendMessageA(right, DKM_HIDE, 0, 0);
  SendMessageA(right, DKM_SHOW, 0, 0);
  DOCKPLACEMENT p{};
  SendMessageA(top, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  p.nSide = DOCK_BOTTOM;
  p.cyDock = 70;
  SendMessageA(top, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  auto hidden = host.TakeNotifications();
  EXPECT_EQ(Count(hidden, DKN_DOCKED, top), 0) << "no pass while the frame is hidden";
  EXPECT_EQ(Count(hidden, DKN_SHOWN, right), 1);
  EXPECT_EQ(host.InFrame(top), R(100, 0, 600, 50)) << "the bands stay as they were";

  ShowWindow(host.frame(), SW_SHOW);
  EXPECT_EQ(host.InFrame(top), R(0, 330, 600, 400));
  EXPECT_EQ(host.InFrame(right), R(480, 0, 600, 330));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 480, 330));
  auto shown = host.TakeNotifications();
  EXPECT_EQ(Count(shown, DKN_DOCKED, top), 1) << "one pass for all the messages";
  EXPECT_EQ(Count(shown, DKN_DOCKED, right), 1);
  EXPECT_EQ(Count(shown, DKN_DOCKED, left), 0);

  // Shown again without any message in between: nothing is left to lay out.
  ShowWindow(host.frame(), SW_HIDE);
  ShowWindow(host.frame(), SW_SHOW);
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_DOCKED, top), 0);
}

// A frame shown by SetWindowPos gets no WM_SHOWWINDOW: the waiting pass runs
// all the same, before the frame is drawn.
TEST(HostMessages, HiddenFrameShownBySetWindowPosIsLaidOut) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_RIGHT, 150, 0, "A");
  host.Layout();
  ShowWindow(host.frame(), SW_HIDE);
  SendMessageA(a, DKM_HIDE, 0, 0);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 450, 400)) << "no pass while the frame is hidden";
  SetWindowPos(host.frame(), nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(IsWindowVisible(host.frame()));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 600, 400));
}

// A maximised show of a frame built while hidden (the editor's start-up) is
// one layout pass, at the maximised size, not a first one at the old size.
TEST(HostMessages, MaximisedShowIsOneLayoutPass) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND top = host.Create(host.MakeContent("t"), DOCK_TOP, 0, 50, "T");
  HWND right = host.Create(host.MakeContent("r"), DOCK_RIGHT, 120, 0, "R");
  host.Layout();
  ShowWindow(host.frame(), SW_HIDE);
  SendMessageA(right, DKM_HIDE, 0, 0);
  SendMessageA(right, DKM_SHOW, 0, 0);
  host.TakeNotifications();

  ShowWindow(host.frame(), SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(host.frame()));
  RECT client{};
  GetClientRect(host.frame(), &client);
  ASSERT_GT(client.right, 600);
  EXPECT_EQ(host.InFrame(top), R(0, 0, client.right, 50));
  EXPECT_EQ(host.InFrame(right), R(client.right - 120, 50, client.right, client.bottom));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 50, client.right - 120, client.bottom));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_DOCKED, top), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, right), 1);
}

// Sizing a hidden frame lays it out at once, as before.
TEST(HostMessages, HiddenFrameIsLaidOutWhenSized) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_RIGHT, 150, 0, "A");
  ShowWindow(host.frame(), SW_HIDE);
  SendMessageA(a, DKM_SHOW, 0, 0);
  host.Layout();
  EXPECT_EQ(host.InFrame(a), R(450, 0, 600, 400));
  host.TakeNotifications();
  ShowWindow(host.frame(), SW_SHOW);
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_DOCKED, a), 0) << "nothing was left to lay out";
}

TEST(HostMessages, FloatAndDock) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_BOTTOM, 0, 80, "A", 1, 0, 260, 120);
  HWND b = host.Create(host.MakeContent("b"), DOCK_LEFT, 100, 0, "B", 2);
  host.Layout();
  host.TakeNotifications();

  EXPECT_EQ(SendMessageA(a, DKM_FLOAT, 0, 0), 0);
  EXPECT_EQ(GetParent(a), nullptr);
  EXPECT_EQ(Style(a), LONG(0x16CC0000));  // close box bit 0: with a system menu
  EXPECT_EQ(ExStyle(a) & 0x188, 0x188);
  EXPECT_TRUE(ExStyle(a) & WS_EX_TOPMOST);
  RECT wr;
  GetWindowRect(a, &wr);
  EXPECT_EQ(wr, R(100, 100, 360, 220));
  EXPECT_TRUE(IsWindowVisible(a));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_FLOATED, a), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, a), 0);
  EXPECT_EQ(Count(notes, DKN_DOCKED, b), 1);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(100, 0, 600, 400));
  DOCKPLACEMENT p = PlacementOf(a);
  EXPECT_EQ(p.fDocked, 0);
  EXPECT_EQ(p.nSide, DWORD(DOCK_BOTTOM));

  // Floating already: DKM_FLOAT does nothing.
  SendMessageA(a, DKM_FLOAT, 0, 0);
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, nullptr), 0);

  EXPECT_EQ(SendMessageA(a, DKM_DOCK, 0, 0), 0);
  EXPECT_EQ(GetParent(a), host.frame());
  EXPECT_EQ(Style(a), LONG(0x56000000));
  EXPECT_EQ(host.InFrame(a), R(0, 320, 600, 400));
  EXPECT_EQ(host.InFrame(b), R(0, 0, 100, 320));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_DOCKED, a), 1);

  // Close box 2: a docked close box, but no system menu when floating.
  SendMessageA(b, DKM_FLOAT, 0, 0);
  EXPECT_EQ(Style(b), LONG(0x16C40000));
}

TEST(HostMessages, FloatingAHiddenWindowShowsIt) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_BOTTOM, 0, 80, "A");
  host.Layout();
  SendMessageA(a, DKM_HIDE, 0, 0);
  SendMessageA(a, DKM_FLOAT, 0, 0);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_EQ(PlacementOf(a).fVisible, 1);
}

TEST(HostMessages, LongTitleIsCutTo127) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  std::string title(300, 'T');
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, title.c_str());
  char text[400] = "";
  EXPECT_EQ(GetWindowTextA(a, text, sizeof text), 127);
}

// --- placements --------------------------------------------------------------

// A pane docked at the bottom, 100 high and wide, floating 250 x 100 at (100, 100),
// docked and shown, as its bytes are kept in a settings file.
const unsigned char kBottomPlacement[36] = {
    0x04, 0, 0, 0, 0x64, 0, 0, 0, 0x64, 0, 0, 0, 0xFA, 0, 0, 0, 0x64, 0, 0, 0,
    0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x64, 0, 0, 0, 0x64, 0, 0, 0};

TEST(Placement, SettingsFileBytesRoundTrip) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 70, 70, "A");
  host.Layout();
  DOCKPLACEMENT in;
  std::memcpy(&in, kBottomPlacement, sizeof in);
  host.TakeNotifications();
  EXPECT_EQ(SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&in)), 0);
  EXPECT_EQ(host.InFrame(a), R(0, 300, 600, 400));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_SHOWN, nullptr), 0);
  EXPECT_GE(Count(notes, DKN_DOCKED, a), 1);
  DOCKPLACEMENT out = PlacementOf(a);
  EXPECT_EQ(std::memcmp(&out, kBottomPlacement, sizeof out), 0);

  // A floating placement comes back as it went in.
  DOCKPLACEMENT floating{DOCK_RIGHT, 140, 90, 300, 200, 0, 1, 230, 170};
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&floating));
  EXPECT_EQ(GetParent(a), nullptr);
  RECT wr;
  GetWindowRect(a, &wr);
  EXPECT_EQ(wr, R(230, 170, 530, 370));
  out = PlacementOf(a);
  EXPECT_EQ(std::memcmp(&out, &floating, sizeof out), 0);
}

TEST(Placement, FloatingAndHidden) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_TOP, 0, 40, "A");
  host.Layout();
  host.TakeNotifications();
  DOCKPLACEMENT p{DOCK_TOP, 100, 40, 250, 100, 0, 0, 300, 200};
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_FLOATED, a), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, a), 0);
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_EQ(GetParent(a), nullptr);
  DOCKPLACEMENT out = PlacementOf(a);
  EXPECT_EQ(out.fDocked, 0);
  EXPECT_EQ(out.fVisible, 0);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 600, 400));
  // A window created without a side floats by a placement.
  HWND n = host.Create(host.MakeContent("n"), DOCK_NONE, 0, 0, "N");
  DOCKPLACEMENT f{DOCK_NONE, 0, 0, 200, 150, 0, 1, 50, 60};
  SendMessageA(n, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&f));
  GetWindowRect(n, reinterpret_cast<RECT*>(&out));
  RECT wr;
  GetWindowRect(n, &wr);
  EXPECT_EQ(wr, R(50, 60, 250, 210));
  EXPECT_TRUE(IsWindowVisible(n));
}

TEST(Placement, AnotherSideKeepsTheListPosition) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 50, "B");
  host.Layout();
  EXPECT_EQ(host.InFrame(b), R(100, 350, 600, 400));
  DOCKPLACEMENT p = PlacementOf(a);
  p.nSide = DOCK_TOP;
  p.cyDock = 60;
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  // Still first in the list: the full-width top band, and b below it.
  EXPECT_EQ(host.InFrame(a), R(0, 0, 600, 60));
  EXPECT_EQ(host.InFrame(b), R(0, 350, 600, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 60, 600, 350));
}


// Whether a floating window's caption can be reached: its top edge lies in the
// work area of a monitor and some of its width too.
bool CaptionReachable(HWND hwnd) {
  RECT wr{};
  GetWindowRect(hwnd, &wr);
  HMONITOR monitor = MonitorFromRect(&wr, MONITOR_DEFAULTTONULL);
  if (!monitor) return false;
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoA(monitor, &mi);
  const RECT& work = mi.rcWork;
  return wr.top >= work.top && wr.top + GetSystemMetrics(SM_CYSMCAPTION) <= work.bottom &&
         wr.right > work.left && wr.left < work.right;
}

TEST(Placement, AbsurdPlacementsAreBroughtWithinReach) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_RIGHT, 80, 0, "B");
  host.Layout();
  const LONG screenWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const LONG screenHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);

  // Sizes near the limits of 32 bits, as a damaged settings file holds them.
  DOCKPLACEMENT docked{DOCK_RIGHT, 0x7FFFFFF0, -0x7FFFFFF0, 0x7FFFFFFF, -0x7FFFFFFF - 1, 1, 1,
                       -0x7FFFFFFF - 1, 0x7FFFFFFF};
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&docked));
  DOCKPLACEMENT out = PlacementOf(a);
  EXPECT_GE(out.cxDock, 0);
  EXPECT_LE(out.cxDock, screenWidth);
  EXPECT_GE(out.cyDock, 0);
  EXPECT_LE(out.cyDock, screenHeight);
  EXPECT_GE(out.cxFloat, GetSystemMetrics(SM_CXMIN));
  EXPECT_LE(out.cxFloat, screenWidth);
  EXPECT_GE(out.cyFloat, GetSystemMetrics(SM_CYMIN));
  EXPECT_LE(out.cyFloat, screenHeight);
  // The band, wider than the frame, and B share its width in proportion;
  // both stay inside it and neither vanishes.
  EXPECT_GT(out.cxDock, 600);
  const LONG shareA = static_cast<LONG>(600LL * out.cxDock / (out.cxDock + 80));
  const LONG shareB = static_cast<LONG>(600LL * 80 / (out.cxDock + 80));
  EXPECT_GT(shareB, 0);
  EXPECT_EQ(host.InFrame(a), R(600 - shareA, 0, 600, 400));
  EXPECT_EQ(host.InFrame(b), R(600 - shareA - shareB, 0, 600 - shareA, 400));

  // Floating far off every monitor, in each direction: the window comes back to
  // where its caption can be grabbed, with its size.
  const POINT places[] = {{40000, 200}, {-40000, 200}, {200, -40000}, {200, 40000},
                          {-0x7FFFFFFF - 1, 0x7FFFFFFF}, {0x7FFFFFFF, -0x7FFFFFFF - 1}};
  for (const POINT& at : places) {
    DOCKPLACEMENT floating{DOCK_LEFT, 100, 100, 260, 180, 0, 1, at.x, at.y};
    SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&floating));
    EXPECT_TRUE(CaptionReachable(a)) << at.x << "," << at.y;
    RECT wr{};
    GetWindowRect(a, &wr);
    EXPECT_EQ(wr.right - wr.left, 260) << at.x << "," << at.y;
    EXPECT_EQ(wr.bottom - wr.top, 180) << at.x << "," << at.y;
    out = PlacementOf(a);
    EXPECT_EQ(out.xFloat, wr.left);
    EXPECT_EQ(out.yFloat, wr.top);
  }
  // A window partly off the screen but within reach stays where it was put.
  DOCKPLACEMENT edge{DOCK_LEFT, 100, 100, 260, 180, 0, 1, -100, 150};
  SendMessageA(a, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&edge));
  RECT wr{};
  GetWindowRect(a, &wr);
  EXPECT_EQ(wr, R(-100, 150, 160, 330));
}

// --- gestures ----------------------------------------------------------------

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

BOOL DragFullWindows() {
  BOOL on = FALSE;
  SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &on, 0);
  return on;
}

// Where a docked, captioned window has its caption and close box: the content
// window starts right below the caption and its gap.
struct CaptionGeometry {
  int cx, cy, h;
  RECT closeBox;  // dock client coordinates
};

CaptionGeometry CaptionOf(HWND dock, HWND content) {
  CaptionGeometry g{};
  g.cx = GetSystemMetrics(SM_CXDLGFRAME);
  g.cy = GetSystemMetrics(SM_CYDLGFRAME);
  RECT rc;
  GetWindowRect(content, &rc);
  MapWindowPoints(nullptr, dock, reinterpret_cast<POINT*>(&rc), 2);
  g.h = rc.top - 2 * g.cy;
  RECT client;
  GetClientRect(dock, &client);
  const int right = client.right - g.cx;
  g.closeBox = R(right - g.h, g.cy + 1, right - 2, g.cy + g.h - 1);
  return g;
}

void Paint(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

TEST(Gestures, CloseBoxHidesOnlyWhenReleasedInside) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND content = host.MakeContent("a");
  HWND a = host.Create(content, DOCK_BOTTOM, 0, 100, "Output");
  host.Layout();
  Paint(host.frame());
  host.TakeNotifications();
  const CaptionGeometry g = CaptionOf(a, content);
  ASSERT_GT(g.h, 4);
  const int bx = (g.closeBox.left + g.closeBox.right) / 2;
  const int by = (g.closeBox.top + g.closeBox.bottom) / 2;

  SendMessageA(a, WM_LBUTTONDOWN, MK_LBUTTON, At(bx, by));
  EXPECT_EQ(GetCapture(), a);
  SendMessageA(a, WM_LBUTTONUP, 0, At(bx - g.h, by));  // left the box first
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_EQ(host.TakeNotifications().size(), 0u);

  SendMessageA(a, WM_LBUTTONDOWN, MK_LBUTTON, At(bx, by));
  SendMessageA(a, WM_LBUTTONUP, 0, At(bx, by));
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_EQ(PlacementOf(a).fVisible, 0);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 600, 400));
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_HIDDEN, a), 1);
  EXPECT_EQ(notes.size(), 1u);
}

TEST(Gestures, ResizeBottomAndLeftBandsByTheirEdge) {
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND left = host.Create(host.MakeContent("l"), DOCK_LEFT, 100, 0, "Left");
  HWND bottom = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  HWND sizer = FindWindowA("KZ_SIZERCLASS", nullptr);
  ASSERT_NE(sizer, nullptr);
  const int cy = GetSystemMetrics(SM_CYDLGFRAME);
  const int cx = GetSystemMetrics(SM_CXDLGFRAME);
  ASSERT_EQ(host.InFrame(bottom), R(100, 300, 600, 400));

  // Hover on the top edge of the bottom band, press, drag, release 50 higher.
  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, cy));
  EXPECT_EQ(GetCapture(), bottom);
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(50, cy));
  EXPECT_FALSE(DragFullWindows());
  EXPECT_TRUE(IsWindowVisible(sizer));
  POINT topLeft{100, 300};
  ClientToScreen(host.frame(), &topLeft);
  RECT bar;
  GetWindowRect(sizer, &bar);
  EXPECT_EQ(bar, R(topLeft.x, topLeft.y, topLeft.x + 500, topLeft.y + 3));
  SetCursorPos(topLeft.x + 60, topLeft.y - 50);
  SendMessageA(bottom, WM_MOUSEMOVE, MK_LBUTTON, At(60, -50));
  GetWindowRect(sizer, &bar);
  EXPECT_EQ(bar, R(topLeft.x, topLeft.y - 50, topLeft.x + 500, topLeft.y - 47));
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(60, -50));
  EXPECT_TRUE(DragFullWindows());
  EXPECT_FALSE(IsWindowVisible(sizer));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(PlacementOf(bottom).cyDock, 150);
  EXPECT_EQ(host.InFrame(bottom), R(100, 250, 600, 400));

  // The left band's edge faces right; widen it to 160.
  SendMessageA(left, WM_MOUSEMOVE, 0, At(100 - cx, 40));
  EXPECT_EQ(GetCapture(), left);
  SendMessageA(left, WM_LBUTTONDOWN, MK_LBUTTON, At(100 - cx, 40));
  GetWindowRect(sizer, &bar);
  EXPECT_EQ(bar.right - bar.left, 3);
  EXPECT_EQ(bar.bottom - bar.top, 400);
  SendMessageA(left, WM_LBUTTONUP, 0, At(160, 40));
  EXPECT_EQ(PlacementOf(left).cxDock, 160);
  EXPECT_EQ(host.InFrame(left), R(0, 0, 160, 400));
  EXPECT_EQ(host.InFrame(bottom), R(160, 250, 600, 400));
}

TEST(Gestures, ReleasePastTheOuterEdgeKeepsAGrabbableBand) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND content = host.MakeContent("b");
  HWND bottom = host.Create(content, DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  const CaptionGeometry g = CaptionOf(bottom, content);
  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, 0));
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(50, 0));
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(50, 180));  // 80 below the frame
  const LONG least = g.h + 3 * g.cy;
  EXPECT_EQ(PlacementOf(bottom).cyDock, least);
  EXPECT_EQ(host.InFrame(bottom), R(0, 400 - least, 600, 400));
  // ... and it can be grabbed again.
  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, 1));
  EXPECT_EQ(GetCapture(), bottom);
  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, 1));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(Gestures, HoverAlternatesAndAPressWithTheArrowStartsADrag) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND bottom = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 100, "Bottom");
  HWND bar = host.Create(host.MakeContent("bar"), DOCK_TOP, 0, 30, nullptr, 0);
  host.Layout();
  HWND sizer = FindWindowA("KZ_SIZERCLASS", nullptr);
  for (int k = 0; k < 4; ++k) {
    SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50 + k, 1));
    EXPECT_EQ(GetCapture(), k % 2 == 0 ? bottom : nullptr) << "move " << k;
  }
  // The flag is clear now: the press is the start of a caption drag, not a resize.
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(50, 1));
  EXPECT_FALSE(IsWindowVisible(sizer));
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(50, -40));
  EXPECT_EQ(PlacementOf(bottom).cyDock, 100);
  // A band without caption has no sizing edge.
  SendMessageA(bar, WM_MOUSEMOVE, 0, At(50, 29));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(Gestures, ALayoutPassEndsAHoverAndGivesTheMouseBack) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND bottom = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, 1));
  ASSERT_EQ(GetCapture(), bottom);
  // The host re-lays out (a frame resize, a pane shown from the keyboard) while the
  // mouse rests on the edge.
  RECT wr;
  GetWindowRect(host.frame(), &wr);
  SetWindowPos(host.frame(), nullptr, 0, 0, wr.right - wr.left + 10, wr.bottom - wr.top,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(GetCapture(), nullptr);
  // The next press is no resize: it leaves the band as it is.
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(50, 1));
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(50, -60));
  EXPECT_EQ(PlacementOf(bottom).cyDock, 100);
}

TEST(Gestures, ShiftOrCtrlHeldDuringAResize) {
  for (WPARAM keys : {WPARAM(MK_SHIFT), WPARAM(MK_CONTROL), WPARAM(MK_SHIFT | MK_CONTROL)}) {
    DockHost host(600, 400);
    ASSERT_TRUE(host.ok());
    HWND bottom = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 100, "Bottom");
    host.Layout();
    HWND sizer = FindWindowA("KZ_SIZERCLASS", nullptr);
    ASSERT_NE(sizer, nullptr);
    const int cy = GetSystemMetrics(SM_CYDLGFRAME);
    POINT topLeft{0, 300};
    ClientToScreen(host.frame(), &topLeft);

    SendMessageA(bottom, WM_MOUSEMOVE, keys, At(50, cy));
    EXPECT_EQ(GetCapture(), bottom) << keys;
    SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON | keys, At(50, cy));
    SetCursorPos(topLeft.x + 60, topLeft.y - 50);
    SendMessageA(bottom, WM_MOUSEMOVE, MK_LBUTTON | keys, At(60, -50));
    EXPECT_TRUE(IsWindowVisible(sizer)) << keys;
    EXPECT_EQ(GetCapture(), bottom) << keys;
    RECT bar{};
    GetWindowRect(sizer, &bar);
    EXPECT_EQ(bar, R(topLeft.x, topLeft.y - 50, topLeft.x + 600, topLeft.y - 47)) << keys;
    SendMessageA(bottom, WM_LBUTTONUP, keys, At(60, -50));
    EXPECT_FALSE(IsWindowVisible(sizer)) << keys;
    EXPECT_EQ(GetCapture(), nullptr) << keys;
    EXPECT_EQ(PlacementOf(bottom).cyDock, 150) << keys;
  }
}

TEST(Gestures, LosingTheCaptureEndsAResizeOrACloseBoxPress) {
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND content = host.MakeContent("b");
  HWND bottom = host.Create(content, DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  Paint(host.frame());
  HWND sizer = FindWindowA("KZ_SIZERCLASS", nullptr);
  ASSERT_NE(sizer, nullptr);
  const int cy = GetSystemMetrics(SM_CYDLGFRAME);

  SendMessageA(bottom, WM_MOUSEMOVE, 0, At(50, cy));
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(50, cy));
  ASSERT_TRUE(IsWindowVisible(sizer));
  ASSERT_FALSE(DragFullWindows());
  // Another window takes the mouse (a menu, a dialog, the host's own capture).
  SetCapture(host.mdiClient());
  EXPECT_FALSE(IsWindowVisible(sizer)) << "the sizer bar stayed on the screen";
  EXPECT_TRUE(DragFullWindows()) << "the drag setting was not given back";
  ReleaseCapture();
  // What the mouse does next is no longer a resize.
  SendMessageA(bottom, WM_MOUSEMOVE, MK_LBUTTON, At(60, -50));
  EXPECT_FALSE(IsWindowVisible(sizer));
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(60, -50));
  EXPECT_EQ(PlacementOf(bottom).cyDock, 100);

  // The same for a press on the close box: a release inside it afterwards is no close.
  const CaptionGeometry g = CaptionOf(bottom, content);
  const int bx = (g.closeBox.left + g.closeBox.right) / 2;
  const int by = (g.closeBox.top + g.closeBox.bottom) / 2;
  SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(bx, by));
  ASSERT_EQ(GetCapture(), bottom);
  SetCapture(host.mdiClient());
  ReleaseCapture();
  EXPECT_TRUE(DragFullWindows());
  SendMessageA(bottom, WM_LBUTTONUP, 0, At(bx, by));
  EXPECT_TRUE(IsWindowVisible(bottom));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_HIDDEN, nullptr), 0);
}

// The user's setting as the profile keeps it; nothing here may change it.
std::string StoredDragSetting() {
  char value[16] = "(none)";
  DWORD size = sizeof value;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) ==
      ERROR_SUCCESS) {
    if (RegQueryValueExA(key, "DragFullWindows", nullptr, nullptr,
                         reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS) {
      std::strcpy(value, "(none)");
    }
    RegCloseKey(key);
  }
  return value;
}

TEST(Gestures, DragSettingAsTheUserLeftItAtEachPress) {
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  const std::string stored = StoredDragSetting();
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND bottom = host.Create(host.MakeContent("b"), DOCK_BOTTOM, 0, 100, "Bottom");
  host.Layout();
  const int y = GetSystemMetrics(SM_CYDLGFRAME) + 3;  // on the caption, off the sizing edge
  auto press = [&] { SendMessageA(bottom, WM_LBUTTONDOWN, MK_LBUTTON, At(10, y)); };
  auto release = [&] { SendMessageA(bottom, WM_LBUTTONUP, 0, At(10, y)); };

  press();
  EXPECT_FALSE(DragFullWindows()) << "a press draws outlines";
  release();
  EXPECT_TRUE(DragFullWindows());

  // The user turns the setting off between two presses: it stays off, layout
  // passes included.
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
  host.Layout();
  EXPECT_FALSE(DragFullWindows()) << "a layout pass wrote the setting";
  press();
  release();
  EXPECT_FALSE(DragFullWindows()) << "the release gave back a value read at another time";

  // A layout pass in the middle of a press that moves the window under it (the
  // frame was sized) ends the press: the setting goes back to what the press
  // found, off here ...
  auto sizeFrame = [&](int height) {
    RECT outer{};
    GetWindowRect(host.frame(), &outer);
    SetWindowPos(host.frame(), nullptr, 0, 0, outer.right - outer.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  RECT outer{};
  GetWindowRect(host.frame(), &outer);
  const int height = outer.bottom - outer.top;
  press();
  sizeFrame(height + 20);
  EXPECT_FALSE(DragFullWindows()) << "a layout pass in the middle of a press";
  EXPECT_EQ(GetCapture(), nullptr);
  release();
  EXPECT_FALSE(DragFullWindows());
  // ... and on once the user has turned it on again.
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  press();
  EXPECT_FALSE(DragFullWindows());
  sizeFrame(height);
  EXPECT_TRUE(DragFullWindows());
  release();
  EXPECT_TRUE(DragFullWindows());

  // A press on the caption holds the mouse, so that its release comes back here
  // wherever the button goes up; should another window take the mouse, the
  // setting is given back then.
  press();
  EXPECT_EQ(GetCapture(), bottom);
  SetCapture(host.mdiClient());
  ReleaseCapture();
  EXPECT_TRUE(DragFullWindows()) << "the press's release will never come";
  release();
  EXPECT_TRUE(DragFullWindows());

  // A press on a floating window's own strips starts nothing that draws outlines.
  HWND floating = host.Create(host.MakeContent("f"), DOCK_LEFT, 100, 0, "Floating");
  SendMessageA(floating, DKM_FLOAT, 0, 0);
  SendMessageA(floating, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 1));
  EXPECT_TRUE(DragFullWindows()) << "switched off by a press on a floating window";
  SendMessageA(floating, WM_LBUTTONUP, 0, At(1, 1));
  EXPECT_EQ(StoredDragSetting(), stored) << "the user's profile was written";
}

TEST(Gestures, DoubleClickFloatsAndDocksBack) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND bar = host.Create(host.MakeContent("bar"), DOCK_TOP, 0, 30, nullptr, 0);
  HWND a = host.Create(host.MakeContent("a"), DOCK_RIGHT, 150, 0, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_RIGHT, 100, 0, "B");
  host.Layout();
  host.TakeNotifications();
  EXPECT_EQ(host.InFrame(a), R(450, 30, 600, 400));

  SendMessageA(a, WM_LBUTTONDBLCLK, MK_LBUTTON, At(20, 5));
  EXPECT_EQ(GetParent(a), nullptr);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_EQ(host.InFrame(b), R(500, 30, 600, 400));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, a), 1);

  SendMessageA(a, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_EQ(GetParent(a), host.frame());
  EXPECT_EQ(host.InFrame(a), R(450, 30, 600, 400));
  EXPECT_EQ(host.InFrame(b), R(350, 30, 450, 400));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_DOCKED, a), 1);

  // Without a caption a double-click does nothing.
  SendMessageA(bar, WM_LBUTTONDBLCLK, MK_LBUTTON, At(20, 5));
  EXPECT_EQ(GetParent(bar), host.frame());
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, nullptr), 0);
}

TEST(Gestures, CloseCommandOfAFloatingWindow) {
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
  host.Layout();
  SendMessageA(a, DKM_FLOAT, 0, 0);
  // A release on the floating caption that no press of ours came before leaves
  // the user's drag setting alone.
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
  SendMessageA(a, WM_NCLBUTTONUP, HTCAPTION, 0);
  EXPECT_FALSE(DragFullWindows());
  SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  host.TakeNotifications();
  EXPECT_EQ(SendMessageA(a, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_FALSE(IsWindowVisible(a));
  EXPECT_EQ(PlacementOf(a).fVisible, 0);
  EXPECT_EQ(PlacementOf(a).fDocked, 0);
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_HIDDEN, a), 1);
  EXPECT_EQ(notes.size(), 1u);  // no layout pass: no DKN_DOCKED
}

// --- drag and drop -------------------------------------------------------------

POINT ScreenOf(HWND frame, int x, int y) {
  POINT p{x, y};
  ClientToScreen(frame, &p);
  return p;
}

RECT ScreenRect(HWND frame, RECT r) {
  MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// One step of the system's move loop with the cursor at a frame client point;
// returns the outline as the handler left it.
RECT MoveStep(HWND frame, HWND dock, int x, int y, RECT proposed = R(0, 0, 10, 10)) {
  POINT p = ScreenOf(frame, x, y);
  SetCursorPos(p.x, p.y);
  SendMessageA(dock, WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
  return proposed;
}

// The end of the move loop.
void Drop(HWND dock) {
  WINDOWPOS pos{dock, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER};
  SendMessageA(dock, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

// The user's drag setting as the library finds it when it loads.
struct FullWindowDragOn {
  FullWindowDragOn() { SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0); }
};

class DragDrop : public ::testing::Test, private FullWindowDragOn {
 protected:
  // A toolbar band, A at the left, B at the right, C at the bottom:
  //   bar (0,0,600,30), A (0,30,100,400), B (480,30,600,400), C (100,320,480,400),
  //   remaining area (100,30,480,320).
  void SetUp() override {
    ASSERT_TRUE(host.ok());
    bar = host.Create(host.MakeContent("bar"), DOCK_TOP, 0, 30, nullptr, 0);
    a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
    b = host.Create(host.MakeContent("b"), DOCK_RIGHT, 120, 0, "B");
    c = host.Create(host.MakeContent("c"), DOCK_BOTTOM, 90, 80, "C", 1, 0, 240, 110);
    host.Layout();
    ASSERT_EQ(host.InFrame(host.mdiClient()), R(100, 30, 480, 320));
    host.TakeNotifications();
  }
  // A press on a window's caption strip, 10 right of and 3 below its band's corner.
  void Press(HWND dock) { SendMessageA(dock, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 3)); }

  DockHost host{600, 400};
  HWND bar = nullptr, a = nullptr, b = nullptr, c = nullptr;
};

TEST_F(DragDrop, IntoTheLeftBandNextToItsAnchor) {
  Press(c);
  RECT outline = MoveStep(host.frame(), c, 110, 150);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(100, 30, 190, 320)));
  Drop(c);
  // C came after its anchor A: it lands right after it, inside A.
  EXPECT_EQ(PlacementOf(c).nSide, DWORD(DOCK_LEFT));
  EXPECT_EQ(host.InFrame(a), R(0, 30, 100, 400));
  EXPECT_EQ(host.InFrame(c), R(100, 30, 190, 400));
  EXPECT_EQ(host.InFrame(b), R(480, 30, 600, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(190, 30, 480, 400));
}

TEST_F(DragDrop, CornerOfLeftAndTopGoesLeft) {
  Press(c);
  RECT outline = MoveStep(host.frame(), c, 110, 40);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(100, 30, 190, 320)));
  Drop(c);
  EXPECT_EQ(PlacementOf(c).nSide, DWORD(DOCK_LEFT));
}

TEST_F(DragDrop, IntoTheTopBandAndOntoItsOwnBand) {
  Press(c);
  EXPECT_FALSE(DragFullWindows());
  RECT outline = MoveStep(host.frame(), c, 300, 40);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(100, 30, 480, 110)));
  // Back over its own band before the release: nothing changes.
  outline = MoveStep(host.frame(), c, 300, 390);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(100, 320, 480, 400)));
  Drop(c);
  EXPECT_EQ(PlacementOf(c).nSide, DWORD(DOCK_BOTTOM));
  EXPECT_EQ(host.InFrame(c), R(100, 320, 480, 400));
  EXPECT_EQ(host.TakeNotifications().size(), 0u);
  EXPECT_TRUE(DragFullWindows());  // given back although nothing was placed

  Press(c);
  MoveStep(host.frame(), c, 300, 40);
  Drop(c);
  // The anchor is the toolbar, whose band touches the top. C came after it and so
  // lands right after it: the full-width band below the toolbar.
  EXPECT_EQ(PlacementOf(c).nSide, DWORD(DOCK_TOP));
  EXPECT_EQ(host.InFrame(bar), R(0, 0, 600, 30));
  EXPECT_EQ(host.InFrame(c), R(0, 30, 600, 110));
  EXPECT_EQ(host.InFrame(a), R(0, 110, 100, 400));
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(100, 110, 480, 400));
}

TEST_F(DragDrop, FromTheFrontItLandsBeforeTheAnchor) {
  // A, earlier than its anchor B, dropped on the right band: right outside B.
  Press(a);
  RECT outline = MoveStep(host.frame(), a, 470, 150);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(380, 30, 480, 320)));
  Drop(a);
  EXPECT_EQ(host.InFrame(a), R(500, 30, 600, 400));
  EXPECT_EQ(host.InFrame(b), R(380, 30, 500, 400));
  EXPECT_EQ(host.InFrame(c), R(0, 320, 380, 400));
}

TEST(DragDropStatic, CaptionlessRecordsNeverMove) {
  {
    // A (bottom), a status bar (bottom, no caption), B (right). A dropped on the
    // right band has B as anchor, but the status bar stops it where it is.
    DockHost host(600, 400);
    ASSERT_TRUE(host.ok());
    HWND a = host.Create(host.MakeContent("a"), DOCK_BOTTOM, 110, 100, "A");
    HWND status = host.Create(host.MakeContent("status"), DOCK_BOTTOM, 30, 30, nullptr, 0);
    HWND b = host.Create(host.MakeContent("b"), DOCK_RIGHT, 110, 0, "B");
    host.Layout();
    ASSERT_EQ(host.InFrame(host.mdiClient()), R(0, 0, 490, 270));
    SendMessageA(a, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 3));
    RECT outline = MoveStep(host.frame(), a, 480, 100);
    EXPECT_EQ(outline, ScreenRect(host.frame(), R(380, 0, 490, 270)));
    Drop(a);
    EXPECT_EQ(host.InFrame(a), R(490, 0, 600, 400));
    EXPECT_EQ(host.InFrame(status), R(0, 370, 490, 400));
    EXPECT_EQ(host.InFrame(b), R(380, 0, 490, 370));
  }
  {
    // A (left), a toolbar (top), C (bottom). C dropped on the left band has A as
    // anchor and stops right after the toolbar.
    DockHost host(600, 400);
    ASSERT_TRUE(host.ok());
    HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
    HWND bar = host.Create(host.MakeContent("bar"), DOCK_TOP, 0, 30, nullptr, 0);
    HWND c = host.Create(host.MakeContent("c"), DOCK_BOTTOM, 90, 80, "C");
    host.Layout();
    ASSERT_EQ(host.InFrame(host.mdiClient()), R(100, 30, 600, 320));
    SendMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 3));
    MoveStep(host.frame(), c, 110, 150);
    Drop(c);
    EXPECT_EQ(host.InFrame(a), R(0, 0, 100, 400));
    EXPECT_EQ(host.InFrame(bar), R(100, 0, 600, 30));
    EXPECT_EQ(host.InFrame(c), R(100, 30, 190, 400));
  }
}

TEST_F(DragDrop, AwayFromAllBandsFloatsAtTheCursor) {
  Press(c);  // grabbed 10 into its 380-wide band, 3 below its top
  POINT cursor = ScreenOf(host.frame(), 300, 150);
  RECT outline = MoveStep(host.frame(), c, 300, 150);
  // 10 of 380 is 3 percent; 3 percent of 240 is 7.
  EXPECT_EQ(outline, R(cursor.x - 7, cursor.y - 3, cursor.x - 7 + 240, cursor.y - 3 + 110));
  // Further steps in the float zone are left as the system proposes them.
  RECT proposed = R(5, 6, 7, 8);
  EXPECT_EQ(MoveStep(host.frame(), c, 310, 160, proposed), proposed);
  cursor = ScreenOf(host.frame(), 310, 160);
  Drop(c);
  EXPECT_EQ(GetParent(c), nullptr);
  RECT wr;
  GetWindowRect(c, &wr);
  EXPECT_EQ(wr, R(cursor.x, cursor.y - 8, cursor.x + 240, cursor.y - 8 + 110));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, c), 1);
  EXPECT_EQ(host.InFrame(host.mdiClient()), R(100, 30, 480, 400));

  // Moved within the float zone: the new position and size are kept.
  MoveStep(host.frame(), c, 300, 200);
  SetWindowPos(c, nullptr, 333, 222, 280, 140, SWP_NOZORDER | SWP_NOACTIVATE);
  DOCKPLACEMENT p = PlacementOf(c);
  EXPECT_EQ(p.xFloat, 333);
  EXPECT_EQ(p.yFloat, 222);
  EXPECT_EQ(p.cxFloat, 280);
  EXPECT_EQ(p.cyFloat, 140);
  EXPECT_EQ(p.fDocked, 0);

  // A move that keeps the size need not carry it: the record may hold what the
  // caller of SetWindowPos passed (this platform happens to fill it in). The two
  // internal flags say the client area kept its size, so no WM_SIZE follows.
  MoveStep(host.frame(), c, 300, 210);
  const UINT kNoClientSize = 0x0800, kNoClientMove = 0x1000;
  WINDOWPOS moved{c,   nullptr, 340, 230, 0, 0,
                  SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | kNoClientSize | kNoClientMove};
  SendMessageA(c, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&moved));
  p = PlacementOf(c);
  EXPECT_EQ(p.xFloat, 340);
  EXPECT_EQ(p.yFloat, 230);
  EXPECT_EQ(p.cxFloat, 280);
  EXPECT_EQ(p.cyFloat, 140);

  // Over its former band it docks back there, at its old place in the list.
  outline = MoveStep(host.frame(), c, 300, 390);
  EXPECT_EQ(outline, ScreenRect(host.frame(), R(100, 320, 480, 400)));
  Drop(c);
  EXPECT_EQ(GetParent(c), host.frame());
  EXPECT_EQ(host.InFrame(c), R(100, 320, 480, 400));
}

TEST_F(DragDrop, WindowWithoutCaptionCannotBeDragged) {
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 3));
  // No drag is pending, so a move with the button does not start the move loop
  // (which would wait here for a release).
  PostMessageA(bar, WM_LBUTTONUP, 0, At(10, 3));
  SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, At(40, 3));
  host.Pump();
  EXPECT_EQ(host.InFrame(bar), R(0, 0, 600, 30));
}

VOID CALLBACK CancelMoveLoop(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  PostMessageA(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(DragDrop, ThroughTheSystemMoveLoop) {
  // The real gesture: press on C's caption, move with the button, release in the
  // middle of the frame. The loop takes the posted mouse messages; a timer cancels
  // it should they never arrive.
  POINT target = ScreenOf(host.frame(), 290, 170);
  POINT start = ScreenOf(host.frame(), 110, 323);
  SetCursorPos(start.x, start.y);
  Press(c);
  SetCursorPos(target.x, target.y);
  PostMessageA(c, WM_MOUSEMOVE, MK_LBUTTON, At(190, -150));
  PostMessageA(c, WM_LBUTTONUP, 0, At(190, -150));
  SetTimer(c, 1, 3000, CancelMoveLoop);
  SendMessageA(c, WM_MOUSEMOVE, MK_LBUTTON, At(11, 4));
  KillTimer(c, 1);
  EXPECT_EQ(GetParent(c), nullptr);
  RECT wr;
  GetWindowRect(c, &wr);
  EXPECT_EQ(wr, R(target.x, target.y - 8, target.x + 240, target.y - 8 + 110));
}

}  // namespace
