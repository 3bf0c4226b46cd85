// Dragging a dock window by its caption: the press, the start of the system's
// move loop, every move step with its drop outline, and the drop.
#include <windows.h>

#include "panelry_state.h"

namespace panelry {
namespace {

void ClearDropState() { State().drop = DropState<HWND>{}; }

Point CursorOnScreen() {
  POINT pt{};
  GetCursorPos(&pt);
  return {pt.x, pt.y};
}

RECT FrameToScreen(const Rect& r) {
  RECT rc = ToRECT(r);
  MapWindowPoints(State().frame, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

bool AtItsBand(HWND hwnd) {
  const DOCKREC* rec = FindRecord(hwnd);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  MapWindowPoints(nullptr, State().frame, reinterpret_cast<POINT*>(&rc), 2);
  const Rect& band = rec->rcDock;
  return rc.left == band.left && rc.top == band.top &&
         rc.right - rc.left == NonNegative(band.Width()) &&
         rc.bottom - rc.top == NonNegative(band.Height());
}

void DropDocked(HWND hwnd) {
  LibraryState& s = State();
  const int32_t kind = s.drop.kind;
  if (kind == kDropFloat) {
    if (!s.layoutGuard) return;
    s.layoutGuard = false;
    ShowWindow(hwnd, SW_HIDE);
    const Point cursor = CursorOnScreen();
    DOCKREC* rec = FindRecord(hwnd);
    rec->xFloat = cursor.x;
    rec->yFloat = cursor.y - 8;
    ClearDropState();
    FloatDock(hwnd);
    s.layoutGuard = true;
  } else if (kind == kDropVert || kind == kDropHorz) {
    if (!s.layoutGuard) return;
    s.layoutGuard = false;
    FindRecord(hwnd)->nSide = s.drop.side;
    if (s.drop.anchor) {
      const int anchor = FindRecordIndex(s.drop.anchor);
      if (anchor >= 0) MoveDockRec(s.list, s.count, FindRecordIndex(hwnd), anchor);
    }
    ClearDropState();
    RelayoutFrame();
    s.layoutGuard = true;
  } else if (s.layoutGuard && !AtItsBand(hwnd)) {
    // Dropped on its own band, the window belongs where it was. The platform's move
    // loop can have moved it all the same: a floating window is dragged with its
    // contents and, docked again on the way, goes on being moved by screen
    // coordinates. Put it back in its band.
    s.layoutGuard = false;
    RelayoutFrame();
    s.layoutGuard = true;
  }
}

void DropFloating(HWND hwnd, const WINDOWPOS& pos) {
  LibraryState& s = State();
  if (s.drop.kind == kDropFloat) {
    // A move that keeps the size (or a size that keeps the place) says so in the
    // flags; the other fields are then not the window's.
    DOCKREC* rec = FindRecord(hwnd);
    if (!(pos.flags & SWP_NOMOVE)) {
      rec->xFloat = pos.x;
      rec->yFloat = pos.y;
    }
    if (!(pos.flags & SWP_NOSIZE)) {
      rec->cxFloat = pos.cx;
      rec->cyFloat = pos.cy;
    }
    return;
  }
  if (!s.layoutGuard) return;
  // Back into a band: its side, at its old place in the list.
  s.layoutGuard = false;
  DOCKREC* rec = FindRecord(hwnd);
  rec->nSide = s.drop.side;
  rec->fDocked = 1;
  ClearDropState();
  RelayoutFrame();
  s.layoutGuard = true;
}

}  // namespace

void BeginPendingDrag(HWND hwnd, POINT pressInDock) {
  LibraryState& s = State();
  s.gesture.dragPending = true;
  // Held until the release, which then always comes here.
  SetCapture(hwnd);
  MapWindowPoints(hwnd, s.frame, &pressInDock, 1);
  const DOCKREC* rec = FindRecord(hwnd);
  s.drop.grabX = pressInDock.x - rec->rcDock.left;
  s.drop.grabY = pressInDock.y - rec->rcDock.top;
}

LRESULT OnMouseMoveDragging(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Gesture& g = State().gesture;
  if (g.dragPending && !g.closePressed) {
    // The system's move loop draws the outline (the press switched full-window
    // dragging off) and reports each step as WM_MOVING. Its end gives the drag
    // setting back, not the capture the press took, which it takes over now.
    g.dragPending = false;
    ReleaseCapture();
    SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return 0;
  }
  return DefWindowProcA(hwnd, WM_MOUSEMOVE, wParam, lParam);
}

LRESULT OnMoving(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  LibraryState& s = State();
  const DOCKREC* rec = FindRecord(hwnd);
  if (!rec || !lParam) return DefWindowProcA(hwnd, WM_MOVING, wParam, lParam);
  s.gesture.moving = true;
  RECT* outline = reinterpret_cast<RECT*>(lParam);

  const Rect m = RemainingArea();
  const Point p = CursorInFrame();
  const DropOffer offer = ClassifyDrop(p, m, rec->nSide, rec->rcDock, rec->cxDock, rec->cyDock);
  if (offer.kind == kDropFloat) {
    // Rewritten once on entering the float zone, then left as the system moves it.
    if (s.drop.kind != kDropFloat) {
      const Rect r = FloatOutline(CursorOnScreen(), {s.drop.grabX, s.drop.grabY}, rec->rcDock,
                                  rec->cxFloat, rec->cyFloat);
      *outline = ToRECT(r);
      s.drop.kind = kDropFloat;
      s.drop.side = kSideNone;
    }
    s.drop.anchor = nullptr;
    return 0;
  }
  s.drop.kind = offer.kind;
  s.drop.side = offer.side;
  if (offer.anchorEdge != Edge::None) {
    s.drop.anchor = FindAnchor(s.list, s.count, hwnd, offer.anchorEdge, m);
  }
  *outline = FrameToScreen(offer.outline);
  return 0;
}

LRESULT OnWindowPosChanged(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  LibraryState& s = State();
  // A window moved in the middle of a hover, resize, close-box press or pending
  // drag ends that gesture; the capture it took and the sizer bar go with it, or the mouse would
  // stay captured by this window.
  if ((s.gesture.sizing || s.gesture.closePressed || s.gesture.dragPending) &&
      GetCapture() == hwnd) {
    ShowWindow(s.sizer, SW_HIDE);
    ReleaseCapture();
  }
  s.gesture.dragPending = false;
  s.gesture.sizing = false;
  s.gesture.closePressed = false;
  if (s.gesture.moving) {
    s.gesture.moving = false;
    if (FindRecord(hwnd)) {
      if (FindRecord(hwnd)->fDocked) {
        DropDocked(hwnd);
      } else if (lParam) {
        DropFloating(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
      }
    }
    // The move loop swallowed the release that would have given the user's drag
    // setting back; a drop that places nothing must not leave it switched off.
    RestoreDragSetting();
  }
  return DefWindowProcA(hwnd, WM_WINDOWPOSCHANGED, wParam, lParam);
}

}  // namespace panelry
