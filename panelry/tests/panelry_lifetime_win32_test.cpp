// How dock windows come and go inside a host: a pane the host destroys gives its
// band back, a dock window that cannot be created leaves nothing behind, and the
// library takes its window classes with it when it is unloaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "dock_host.h"
#include "panelry.h"

using dockhost::Count;
using dockhost::DockHost;

namespace {

RECT R(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }

void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
  EXPECT_TRUE(EqualRect(&actual, &expected) != 0)
      << what << ": (" << actual.left << "," << actual.top << "," << actual.right << ","
      << actual.bottom << ") instead of (" << expected.left << "," << expected.top << ","
      << expected.right << "," << expected.bottom << ")";
}

TEST(Lifetime, DestroyedPaneGivesItsBandBack) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND x = host.Create(host.MakeContent("x"), DOCK_LEFT, 100, 0, "X");
  HWND y = host.Create(host.MakeContent("y"), DOCK_TOP, 0, 50, "Y");
  HWND z = host.Create(host.MakeContent("z"), DOCK_LEFT, 80, 0, "Z");
  host.Layout();
  ExpectRect(host.InFrame(host.mdiClient()), R(180, 50, 600, 400), "before");
  host.TakeNotifications();

  // The outermost band goes: the others move out at once, in their list order.
  ASSERT_TRUE(DestroyWindow(x));
  ExpectRect(host.InFrame(y), R(0, 0, 600, 50), "Y after X went");
  ExpectRect(host.InFrame(z), R(0, 50, 80, 400), "Z after X went");
  ExpectRect(host.InFrame(host.mdiClient()), R(80, 50, 600, 400), "MDI client after X went");
  auto notes = host.TakeNotifications();
  EXPECT_EQ(Count(notes, DKN_DOCKED, x), 0);
  EXPECT_EQ(Count(notes, DKN_DOCKED, y), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, z), 1);

  // Later passes know nothing of it; a floating pane that goes takes no band with it.
  SendMessageA(y, DKM_FLOAT, 0, 0);
  ASSERT_TRUE(DestroyWindow(y));
  host.TakeNotifications();
  host.Layout();
  notes = host.TakeNotifications();
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_EQ(Count(notes, DKN_DOCKED, z), 1);
  ExpectRect(host.InFrame(host.mdiClient()), R(80, 0, 600, 400), "MDI client with Z alone");

  // A new pane takes its place at the end of the list.
  HWND w = host.Create(host.MakeContent("w"), DOCK_BOTTOM, 0, 60, "W");
  host.Layout();
  ExpectRect(host.InFrame(w), R(80, 340, 600, 400), "new pane");
  ExpectRect(host.InFrame(host.mdiClient()), R(80, 0, 600, 340), "MDI client with Z and W");

  // The last pane going lets the next CreateDW start afresh, caption and all.
  ASSERT_TRUE(DestroyWindow(z));
  ASSERT_TRUE(DestroyWindow(w));
  ExpectRect(host.InFrame(host.mdiClient()), R(0, 0, 600, 400), "MDI client with no pane");
  HWND v = host.Create(host.MakeContent("v"), DOCK_RIGHT, 90, 0, "V");
  ASSERT_NE(v, nullptr);
  host.Layout();
  ExpectRect(host.InFrame(v), R(510, 0, 600, 400), "pane after all went");
}

// A host's hook that refuses every dock window, as a host may refuse windows it
// does not know.
HHOOK g_refuseHook = nullptr;
LRESULT CALLBACK RefuseDockWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    char cls[32] = "";
    GetClassNameA(reinterpret_cast<HWND>(wParam), cls, sizeof cls);
    if (std::strcmp(cls, "KZ_DOCKCLASS") == 0) return 1;
  }
  return CallNextHookEx(g_refuseHook, code, wParam, lParam);
}

HWND CreateRefused(DockHost& host, HWND content, DWORD side, LONG size) {
  g_refuseHook = SetWindowsHookExA(WH_CBT, RefuseDockWindows, nullptr, GetCurrentThreadId());
  EXPECT_NE(g_refuseHook, nullptr);
  HWND dock = host.Create(content, side, size, size, "Refused");
  UnhookWindowsHookEx(g_refuseHook);
  g_refuseHook = nullptr;
  return dock;
}

TEST(Lifetime, DockWindowThatCannotBeCreatedCommitsNothing) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  // The very first call fails: the frame is not taken over.
  HWND first = host.MakeContent("first");
  EXPECT_EQ(CreateRefused(host, first, DOCK_LEFT, 100), nullptr);
  EXPECT_EQ(GetParent(first), host.frame()) << "the content window must keep its parent";
  host.Layout();
  EXPECT_EQ(host.sizeMessages(), 1) << "the frame was subclassed for a window that never came";
  EXPECT_EQ(host.TakeNotifications().size(), 0u);

  // With the frame taken over by a real pane, a failure leaves no band behind.
  HWND a = host.Create(host.MakeContent("a"), DOCK_TOP, 0, 50, "A");
  ASSERT_NE(a, nullptr);
  HWND second = host.MakeContent("second");
  EXPECT_EQ(CreateRefused(host, second, DOCK_LEFT, 120), nullptr);
  EXPECT_EQ(GetParent(second), host.frame());
  host.TakeNotifications();
  host.Layout();
  ExpectRect(host.InFrame(a), R(0, 0, 600, 50), "the real pane");
  ExpectRect(host.InFrame(host.mdiClient()), R(0, 50, 600, 400), "MDI client");
  auto notes = host.TakeNotifications();
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_EQ(Count(notes, DKN_DOCKED, a), 1);
  EXPECT_EQ(Count(notes, DKN_DOCKED, nullptr), 1);
}

TEST(Lifetime, UnloadingTheLibraryUnregistersItsClasses) {
  {
    DockHost host(600, 400);
    ASSERT_TRUE(host.ok());
    HWND a = host.Create(host.MakeContent("a"), DOCK_LEFT, 100, 0, "A");
    HWND b = host.Create(host.MakeContent("b"), DOCK_RIGHT, 100, 0, "B");
    SendMessageA(b, DKM_FLOAT, 0, 0);
    ASSERT_NE(a, nullptr);
    WNDCLASSA wc{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "KZ_DOCKCLASS", &wc));
  }
  // Left registered, the classes would point at code that is no longer loaded.
  EXPECT_FALSE(DockHost::ClassesOutlivedTheLibrary());
}

}  // namespace
