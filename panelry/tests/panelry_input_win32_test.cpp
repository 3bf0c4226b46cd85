// The gestures once more, this time with real mouse input (SendInput) so that the
// platform does the hit testing, capture, double-click detection and move loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "dock_host.h"
#include "panelry.h"

using dockhost::Count;
using dockhost::DockHost;

namespace {

// Mouse input in steps, a step at a time as a hand would give it. The first step
// is sent at once; the others come from a timer, so that they also reach the
// platform's move loop, which runs inside the handling of an earlier step.
class Mouse {
 public:
  Mouse& MoveTo(POINT p) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(p.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    in.mi.dy = MulDiv(p.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return Step(in);
  }
  Mouse& Down() { return Button(MOUSEEVENTF_LEFTDOWN); }
  Mouse& Up() { return Button(MOUSEEVENTF_LEFTUP); }
  Mouse& Click() { return Down().Up(); }

  // Gives every step and lets the thread handle them.
  void Go() {
    pending_ = &steps_;
    SendNext();
    const UINT_PTR timer = SetTimer(nullptr, 0, 40, OnTimer);
    for (int idle = 0; idle < 8;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      Sleep(10);
      if (steps_.empty()) ++idle;
    }
    KillTimer(nullptr, timer);
    pending_ = nullptr;
  }

 private:
  Mouse& Button(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return Step(in);
  }
  Mouse& Step(const INPUT& in) {
    steps_.push_back(in);
    return *this;
  }
  static void SendNext() {
    if (!pending_ || pending_->empty()) return;
    INPUT in = pending_->front();
    pending_->erase(pending_->begin());
    SendInput(1, &in, sizeof in);
  }
  static VOID CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) { SendNext(); }

  std::vector<INPUT> steps_;
  static std::vector<INPUT>* pending_;
};
std::vector<INPUT>* Mouse::pending_ = nullptr;

POINT InFrame(HWND frame, int x, int y) {
  POINT p{x, y};
  ClientToScreen(frame, &p);
  return p;
}

TEST(RealInput, DragFloatDockResizeAndClose) {
  DockHost host(600, 400);
  ASSERT_TRUE(host.ok());
  HWND left = host.Create(host.MakeContent("left"), DOCK_LEFT, 120, 0, "Left");
  HWND bottom = host.Create(host.MakeContent("bottom"), DOCK_BOTTOM, 0, 100, "Bottom", 1, 0, 240, 110);
  host.Layout();
  SetForegroundWindow(host.frame());
  host.TakeNotifications();
  const int cy = GetSystemMetrics(SM_CYDLGFRAME);
  const int cx = GetSystemMetrics(SM_CXDLGFRAME);
  Mouse mouse;

  // Drag the bottom pane by its caption into the middle of the frame: it floats
  // with its top-left corner at the cursor, 8 pixels up.
  const POINT grab = InFrame(host.frame(), 200, 300 + cy + 4);
  const POINT middle = InFrame(host.frame(), 330, 150);
  const POINT inCaption = InFrame(host.frame(), 206, 300 + cy + 5);
  mouse.MoveTo(grab).Down().MoveTo(inCaption).MoveTo(InFrame(host.frame(), 250, 250))
      .MoveTo(middle).Up().Go();
  ASSERT_EQ(GetParent(bottom), nullptr) << "the drag did not float the pane";
  RECT wr;
  GetWindowRect(bottom, &wr);
  EXPECT_EQ(wr.left, middle.x);
  EXPECT_EQ(wr.top, middle.y - 8);
  EXPECT_EQ(wr.right - wr.left, 240);
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_FLOATED, bottom), 1);

  // Double-click its caption: it docks back at the bottom.
  TITLEBARINFO tbi{};
  tbi.cbSize = sizeof tbi;
  GetTitleBarInfo(bottom, &tbi);
  const POINT caption{(tbi.rcTitleBar.left + tbi.rcTitleBar.right) / 2 - 20,
                      (tbi.rcTitleBar.top + tbi.rcTitleBar.bottom) / 2};
  mouse.MoveTo(caption).Click().Click().Go();
  ASSERT_EQ(GetParent(bottom), host.frame()) << "the double-click did not dock the pane";
  EXPECT_EQ(host.InFrame(bottom).top, 300);

  // Float it again and drag the floating window by its caption over the band it
  // left: it docks there again.
  SendMessageA(bottom, DKM_FLOAT, 0, 0);
  ASSERT_EQ(GetParent(bottom), nullptr);
  GetTitleBarInfo(bottom, &tbi);
  const POINT floatingCaption{tbi.rcTitleBar.left + 30, (tbi.rcTitleBar.top + tbi.rcTitleBar.bottom) / 2};
  mouse.MoveTo(floatingCaption).Down().MoveTo({floatingCaption.x + 4, floatingCaption.y + 4})
      .MoveTo(InFrame(host.frame(), 300, 330)).MoveTo(InFrame(host.frame(), 302, 350)).Up().Go();
  EXPECT_EQ(GetParent(bottom), host.frame()) << "the drop did not dock the pane";
  {
    RECT band = host.InFrame(bottom);
    EXPECT_EQ(band.left, 120);
    EXPECT_EQ(band.top, 300);
    EXPECT_EQ(band.right, 600);
    EXPECT_EQ(band.bottom, 400);
  }

  // Resize the left pane by its right edge, 60 pixels wider.
  const POINT edge = InFrame(host.frame(), 120 - cx + 1, 200);
  mouse.MoveTo(InFrame(host.frame(), 90, 200)).MoveTo(edge).Go();
  if (GetCapture() != left) mouse.MoveTo(edge).Go();  // hovering alternates
  ASSERT_EQ(GetCapture(), left);
  mouse.Down().MoveTo(InFrame(host.frame(), 150, 200)).MoveTo(InFrame(host.frame(), 180, 200)).Up().Go();
  DOCKPLACEMENT p{};
  SendMessageA(left, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&p));
  EXPECT_EQ(p.cxDock, 180);
  EXPECT_EQ(host.InFrame(left).right, 180);

  // Close the bottom pane with its close box.
  RECT client;
  GetClientRect(bottom, &client);
  const int h = [&] {
    HWND content = GetWindow(bottom, GW_CHILD);
    RECT rc;
    GetWindowRect(content, &rc);
    MapWindowPoints(nullptr, bottom, reinterpret_cast<POINT*>(&rc), 2);
    return static_cast<int>(rc.top - 2 * cy);
  }();
  POINT box{client.right - cx - h / 2 - 1, cy + h / 2};
  ClientToScreen(bottom, &box);
  host.TakeNotifications();
  mouse.MoveTo(box).Click().Go();
  EXPECT_FALSE(IsWindowVisible(bottom));
  EXPECT_EQ(Count(host.TakeNotifications(), DKN_HIDDEN, bottom), 1);
}

}  // namespace
