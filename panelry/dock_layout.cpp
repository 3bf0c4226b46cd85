// Layout of the frame: the subclass that takes the frame's WM_SIZE, the layout
// pass that cuts one band per docked window, floating, and placements.
#include <windows.h>

#include "panelry_state.h"
#include "placement_limits.h"

namespace panelry {
namespace {

constexpr DWORD kDockedStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kFloatingStyle =
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME;
constexpr DWORD kFloatingExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

Rect FrameClientRect() {
  RECT rc{};
  GetClientRect(State().frame, &rc);
  return FromRECT(rc);
}

}  // namespace

// The setting belongs to the user and to every other program on the desktop: it
// is read afresh at each press (the user may have changed it since the last one),
// and never written to the user's profile, so that a drag cut short by a crash
// cannot leave it changed beyond this session. A second press before the release
// keeps the value the first one found.
void SwitchDragSettingOff() {
  LibraryState& s = State();
  if (!s.dragSettingHeld) {
    BOOL current = FALSE;
    if (!SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &current, 0)) return;
    s.savedDragFullWindows = current;
    s.dragSettingHeld = true;
  }
  if (s.savedDragFullWindows) SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);
}

void RestoreDragSetting() {
  LibraryState& s = State();
  if (!s.dragSettingHeld) return;
  s.dragSettingHeld = false;
  if (s.savedDragFullWindows) SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
}

// The MDI client's outer rectangle in frame client coordinates. Its outer edges,
// not its client area, are what the bands cut: an MDI client with scroll bars or a
// sunken edge would otherwise lose their width to a gap at every band.
Rect RemainingArea() {
  LibraryState& s = State();
  if (!s.mdiClient) return FrameClientRect();
  RECT rc{};
  GetWindowRect(s.mdiClient, &rc);
  MapWindowPoints(nullptr, s.frame, reinterpret_cast<POINT*>(&rc), 2);
  return FromRECT(rc);
}

Point CursorInFrame() {
  POINT pt{};
  GetCursorPos(&pt);
  ScreenToClient(State().frame, &pt);
  return {pt.x, pt.y};
}

LRESULT CALLBACK FrameSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  LibraryState& s = State();
  if (hwnd != s.frameSubclass.window()) {
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  // With a procedure in front of ours the library could not leave the chain
  // when unloaded: it stays loaded instead.
  if (!s.frameModulePinned && !s.frameSubclass.IsCurrent()) {
    s.frameModulePinned = win32::PinModuleOf(reinterpret_cast<const void*>(&FrameSubclassProc));
  }
  if (msg == WM_NCDESTROY) {
    const LRESULT result = s.frameSubclass.CallPrevious(hwnd, msg, wParam, lParam);
    s.frameSubclass.Forget();
    return result;
  }
  if (msg == WM_SIZE) {
    // The host never sees its WM_SIZE again: the frame's layout is ours.
    s.inFrameSize = true;
    s.layoutDeferred = false;
    LayoutDocks();
    s.inFrameSize = false;
    return 0;
  }
  if (msg == WM_SHOWWINDOW && wParam) {
    // Sent before the frame appears: the bands are in place before anything of
    // it is drawn.
    RunDeferredLayout();
  }
  if (msg == WM_WINDOWPOSCHANGING && lParam &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)) {
    // SetWindowPos shows a window without WM_SHOWWINDOW: this comes first.
    // A show that also sizes the frame (a maximised show) is laid out once,
    // by the WM_SIZE that follows, not first at the old size as well.
    const WINDOWPOS& pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const bool sized = !(pos.flags & SWP_NOSIZE) && (pos.cx != outer.right - outer.left || pos.cy != outer.bottom - outer.top);
    if (!sized) RunDeferredLayout();
  }
  if (msg == WM_WINDOWPOSCHANGED) {
    // A sized show whose WM_SIZE never came (the host's procedure kept it):
    // the waiting pass runs now, before anything of the frame is painted.
    const LRESULT result = s.frameSubclass.CallPrevious(hwnd, msg, wParam, lParam);
    if (IsWindowVisible(hwnd)) RunDeferredLayout();
    return result;
  }
  return s.frameSubclass.CallPrevious(hwnd, msg, wParam, lParam);
}

namespace {

// A window's rectangle in frame client coordinates.
Rect InFrame(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  MapWindowPoints(nullptr, State().frame, reinterpret_cast<POINT*>(&rc), 2);
  return FromRECT(rc);
}

// One pass's moves, made together when the pass ends. A window already where
// it is to go is left alone: every move costs its owner a round of messages.
class Moves {
 public:
  explicit Moves(int count) : batch_(BeginDeferWindowPos(count)) {}
  ~Moves() {
    if (batch_) EndDeferWindowPos(batch_);
  }
  Moves(const Moves&) = delete;
  Moves& operator=(const Moves&) = delete;

  void Move(HWND hwnd, const Rect& to, bool frameChanged) {
    const Rect r{to.left, to.top, to.left + NonNegative(to.Width()), to.top + NonNegative(to.Height())};
    if (!frameChanged && InFrame(hwnd) == r) return;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (frameChanged) flags |= SWP_FRAMECHANGED;
    // Without a batch (no memory for it) each window moves at once.
    if (batch_) batch_ = DeferWindowPos(batch_, hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), flags);
    if (!batch_) SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(), flags);
  }

 private:
  HDWP batch_;
};

void PlaceDock(int index, const BandSize& size, Rect& area, Moves& moves) {
  LibraryState& s = State();
  if (index < 0 || index >= s.count) return;
  HWND dock = s.list[index].hwndDock;

  // A window that was floating comes back as the frame's child. The windows
  // of one batch must all be the frame's children by its end.
  const DWORD oldStyle = static_cast<DWORD>(GetWindowLongA(dock, GWL_STYLE));
  if (GetAncestor(dock, GA_PARENT) != s.frame) SetParent(dock, s.frame);
  if (oldStyle != kDockedStyle) SetWindowLongA(dock, GWL_STYLE, static_cast<LONG>(kDockedStyle));

  const DOCKREC& rec = State().list[index];
  const BandCut cut = CutBand(rec.nSide, area, size.cxDock, size.cyDock);
  if (cut.placed) {
    State().list[index].rcDock = cut.rcDock;
    // A window that was floating has lost its caption and border: have the
    // non-client area measured again even if the size happens to be the same.
    moves.Move(dock, cut.window, (oldStyle & ~WS_VISIBLE) != (kDockedStyle & ~WS_VISIBLE));
  }
  area = cut.remaining;
}

}  // namespace

void LayoutDocks() {
  LibraryState& s = State();
  // Inside the frame's WM_SIZE the system redraws the frame anyway; elsewhere the
  // many moves of one pass are drawn once.
  const bool lock = !s.inFrameSize;
  if (lock) LockWindowUpdate(s.frame);
  {
    // The bands are cut from the whole client area in list order; the MDI
    // client gets what is left, in one move.
    Rect area = FrameClientRect();
    Moves moves(s.count + 1);
    // A frame too small for its bands gives each a share rather than the
    // last ones nothing; the records keep their sizes for a larger frame.
    // Without memory for the shares the bands are cut at their own sizes.
    auto* sizes = static_cast<BandSize*>(LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, sizeof(BandSize) * (s.count + 1)));
    for (int k = 0; sizes && k < s.count; ++k) {
      const DOCKREC& rec = s.list[k];
      if (rec.fDocked == 1 && rec.fVisible == 1) sizes[k] = {static_cast<int32_t>(rec.nSide), rec.cxDock, rec.cyDock};
    }
    if (sizes) FitBands(area, sizes, s.count);
    for (int k = 0; k < State().count; ++k) {
      if (State().list[k].fDocked != 1 || State().list[k].fVisible != 1) continue;
      HWND dock = State().list[k].hwndDock;
      const DOCKREC& rec = State().list[k];
      const BandSize own{static_cast<int32_t>(rec.nSide), rec.cxDock, rec.cyDock};
      PlaceDock(k, sizes ? sizes[k] : own, area, moves);
      PostMessageA(State().frame, DKN_DOCKED, reinterpret_cast<WPARAM>(dock), 0);
    }
    if (State().mdiClient) moves.Move(State().mdiClient, area, false);
    if (sizes) LocalFree(sizes);
  }
  if (lock) LockWindowUpdate(nullptr);
}

void RelayoutFrame() {
  LibraryState& s = State();
  if (s.frame && IsWindow(s.frame) && !IsWindowVisible(s.frame)) {
    s.layoutDeferred = true;
    return;
  }
  s.layoutDeferred = false;
  LayoutDocks();
}

void RunDeferredLayout() {
  LibraryState& s = State();
  if (!s.layoutDeferred) return;
  s.layoutDeferred = false;
  // The pass moves only our own windows: drop handling is not to act on them.
  const bool guard = s.layoutGuard;
  s.layoutGuard = false;
  LayoutDocks();
  s.layoutGuard = guard;
}

void FloatDock(HWND hwndDock) {
  if (DOCKREC* rec = FindRecord(hwndDock)) {
    DWORD style = kFloatingStyle;
    if (rec->fCloseBox & 1) style |= WS_SYSMENU;
    SetWindowLongA(hwndDock, GWL_STYLE, static_cast<LONG>(style));
    SetParent(hwndDock, nullptr);
    // Owned by the frame: it stays above the frame, and goes when the frame goes.
    SetWindowLongPtrA(hwndDock, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(State().frame));
    SetWindowLongA(hwndDock, GWL_EXSTYLE, static_cast<LONG>(kFloatingExStyle));
    rec = FindRecord(hwndDock);
    rec->fDocked = 0;
    const int x = rec->xFloat, y = rec->yFloat, cx = rec->cxFloat, cy = rec->cyFloat;
    SetWindowPos(hwndDock, HWND_TOPMOST, x, y, NonNegative(cx), NonNegative(cy),
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    RelayoutFrame();
  }
  PostMessageA(State().frame, DKN_FLOATED, reinterpret_cast<WPARAM>(hwndDock), 0);
}

void BringWithinReach(DOCKPLACEMENT& p) {
  PlacementLimits limits;
  limits.maxWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  limits.maxHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  limits.minFloatWidth = GetSystemMetrics(SM_CXMIN);
  limits.minFloatHeight = GetSystemMetrics(SM_CYMIN);
  const PlacementSizes sizes =
      ClampPlacementSizes({p.cxDock, p.cyDock, p.cxFloat, p.cyFloat}, limits);
  p.cxDock = sizes.cxDock;
  p.cyDock = sizes.cyDock;
  p.cxFloat = sizes.cxFloat;
  p.cyFloat = sizes.cyFloat;

  // The monitor nearest to the corner, taken within the desktop so that any
  // corner, however far off, names one.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const POINT corner{ClampTo(p.xFloat, left, left + limits.maxWidth),
                     ClampTo(p.yFloat, top, top + limits.maxHeight)};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &info)) return;
  const Point at = KeepReachable(p.xFloat, p.yFloat, p.cxFloat, FromRECT(info.rcWork),
                                 2 * GetSystemMetrics(SM_CYSMCAPTION));
  p.xFloat = at.x;
  p.yFloat = at.y;
}

void SetPlacement(HWND hwndDock, const DOCKPLACEMENT& stored) {
  LibraryState& s = State();
  DOCKREC* rec = FindRecord(hwndDock);
  if (!rec) return;
  DOCKPLACEMENT p = stored;
  BringWithinReach(p);
  rec->nSide = static_cast<int32_t>(p.nSide);
  rec->cxDock = p.cxDock;
  rec->cyDock = p.cyDock;
  rec->cxFloat = p.cxFloat;
  rec->cyFloat = p.cyFloat;
  rec->fVisible = p.fVisible;
  rec->xFloat = p.xFloat;
  rec->yFloat = p.yFloat;

  s.layoutGuard = false;
  if (p.fDocked == 0) {
    ShowWindow(hwndDock, SW_HIDE);
    FloatDock(hwndDock);
    ShowWindow(hwndDock, SW_SHOW);
  } else {
    FindRecord(hwndDock)->fDocked = 1;
    RelayoutFrame();
  }
  s.layoutGuard = true;

  if (p.fVisible == 0) {
    ShowWindow(hwndDock, SW_HIDE);
    FindRecord(hwndDock)->fVisible = 0;
  } else {
    ShowWindow(hwndDock, SW_SHOW);
    FindRecord(hwndDock)->fVisible = 1;
  }
  RelayoutFrame();
}

void GetPlacement(HWND hwndDock, DOCKPLACEMENT* p) {
  const DOCKREC* rec = FindRecord(hwndDock);
  if (!rec || !p) return;
  p->nSide = static_cast<DWORD>(rec->nSide);
  p->cxDock = rec->cxDock;
  p->cyDock = rec->cyDock;
  p->cxFloat = rec->cxFloat;
  p->cyFloat = rec->cyFloat;
  p->fDocked = rec->fDocked;
  p->fVisible = rec->fVisible;
  p->xFloat = rec->xFloat;
  p->yFloat = rec->yFloat;
}

}  // namespace panelry
