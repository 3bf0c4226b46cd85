// Panelry.dll in a real MDI frame under the platform: the export, the layout
// passes, the host messages and notifications, placements, the mouse gestures
// (by sending the messages a user's actions produce), drag and drop, and a look
// at the painted screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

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
}

TEST(Layout, BandLargerThanTheRemainingArea) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND a = host.Create(host.MakeContent("a"), DOCK_TOP, 0, 500, "A");
  HWND b = host.Create(host.MakeContent("b"), DOCK_LEFT, 120, 0, "B");
  host.Layout();
  EXPECT_EQ(host.InFrame(a), R(0, 0, 600, 500));
  // The MDI client is left with no height, so the next band is cut from the whole
  // frame client area and overlaps the first.
  EXPECT_EQ(host.InFrame(b), R(0, 0, 120, 400));
  RECT mdi = host.InFrame(host.mdiClient());
  EXPECT_EQ(mdi.left, 120);
  EXPECT_EQ(mdi.right, 600);
  EXPECT_EQ(mdi.bottom - mdi.top, 400);
  // A band taller than the frame leaves a negative height, which never reaches a
  // window move: the MDI client ends up with no height at all.
  HWND c = host.Create(host.MakeContent("c"), DOCK_BOTTOM, 0, 900, "C");
  host.Layout();
  EXPECT_EQ(host.InFrame(c), R(120, -500, 600, 400));
  RECT client;
  GetClientRect(host.mdiClient(), &client);
  EXPECT_EQ(client.bottom, 0);
  EXPECT_EQ(client.right, 480);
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

}  // namespace
