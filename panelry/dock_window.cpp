// DockWndProc: the window procedure of every "KZ_DOCKCLASS" window. It answers
// the host's messages, keeps the content window fitted, paints the docked
// caption, and runs the close box, edge sizing and double-click gestures.
// Dragging is in dock_drag.cpp.
#include <windows.h>
#include <windowsx.h>

#include "base/win32/gdi_handles.h"
#include "panelry_state.h"

namespace panelry {
namespace {

RECT ClientRect(HWND hwnd) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  return rc;
}

Point PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// A point in this window's client coordinates, in the frame's.
Point ToFrame(HWND hwnd, Point p) {
  POINT pt{p.x, p.y};
  MapWindowPoints(hwnd, State().frame, &pt, 1);
  return {pt.x, pt.y};
}

bool IsDockedCaptioned(const DOCKREC* rec) { return rec && rec->fDocked && rec->fCaption; }

void PostToFrame(UINT code, HWND dock) {
  PostMessageA(State().frame, code, reinterpret_cast<WPARAM>(dock), 0);
}

// --- host messages ---------------------------------------------------------

LRESULT OnHide(HWND hwnd) {
  if (!FindRecord(hwnd)) return 0;
  ShowWindow(hwnd, SW_HIDE);
  FindRecord(hwnd)->fVisible = 0;
  RelayoutFrame();
  return 0;
}

LRESULT OnShow(HWND hwnd) {
  if (!FindRecord(hwnd)) return 0;
  ShowWindow(hwnd, SW_SHOW);
  FindRecord(hwnd)->fVisible = 1;
  RelayoutFrame();
  PostToFrame(DKN_SHOWN, hwnd);
  return 0;
}

void DockBack(HWND hwnd) {
  LibraryState& s = State();
  s.layoutGuard = false;
  FindRecord(hwnd)->fDocked = 1;
  RelayoutFrame();
  s.layoutGuard = true;
}

void FloatOut(HWND hwnd) {
  LibraryState& s = State();
  s.layoutGuard = false;
  ShowWindow(hwnd, SW_HIDE);
  FloatDock(hwnd);
  ShowWindow(hwnd, SW_SHOW);
  // The window ends up shown whatever it was before, and its record says so.
  FindRecord(hwnd)->fVisible = 1;
  s.layoutGuard = true;
}

LRESULT OnDock(HWND hwnd) {
  const DOCKREC* rec = FindRecord(hwnd);
  if (rec && !rec->fDocked) DockBack(hwnd);
  return 0;
}

LRESULT OnFloat(HWND hwnd) {
  const DOCKREC* rec = FindRecord(hwnd);
  if (rec && rec->fDocked && rec->fCaption) FloatOut(hwnd);
  return 0;
}

// --- size and paint --------------------------------------------------------

// Fits the content window into the part of the dock window the caption and
// edges leave free, and remembers the outer size of a floating window.
void SizeDockClient(HWND hwnd) {
  const DOCKREC* rec = FindRecord(hwnd);
  if (!rec || !rec->hwndClient) return;
  const RECT rc = ClientRect(hwnd);
  // Only a caption needs the caption font's height: a pane without one (a
  // toolbar, a status bar) is fitted without making the font.
  const Rect content = ContentRect(rec->fDocked != 0, rec->nSide, rec->fCaption != 0, rc.right,
                                   rc.bottom, rec->fCaption ? Metrics() : State().metrics);
  HWND client = rec->hwndClient;
  const bool floating = !rec->fDocked;
  MoveWindow(client, content.left, content.top, NonNegative(content.Width()),
             NonNegative(content.Height()), TRUE);
  if (floating) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    if (DOCKREC* r = FindRecord(hwnd)) {
      r->cxFloat = outer.right - outer.left;
      r->cyFloat = outer.bottom - outer.top;
    }
  }
}

void DrawLine(HDC dc, int sysColor, int x1, int y1, int x2, int y2) {
  const gdi::Pen pen(CreatePen(PS_SOLID, 1, GetSysColor(sysColor)));
  gdi::SelectedObject selected(dc, pen.get());
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void FillCaption(HDC dc, const RECT& caption) {
  if (!State().gradient) {
    FillRect(dc, &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
    return;
  }
  const auto vertex = [](LONG x, LONG y, COLORREF c) {
    TRIVERTEX v{};
    v.x = x;
    v.y = y;
    v.Red = static_cast<COLOR16>(GetRValue(c) << 8);
    v.Green = static_cast<COLOR16>(GetGValue(c) << 8);
    v.Blue = static_cast<COLOR16>(GetBValue(c) << 8);
    v.Alpha = static_cast<COLOR16>(((c >> 24) & 0xFF) << 8);
    return v;
  };
  TRIVERTEX vertices[2] = {
      vertex(caption.left, caption.top, GetSysColor(COLOR_ACTIVECAPTION)),
      vertex(caption.right, caption.bottom, GetSysColor(COLOR_GRADIENTACTIVECAPTION))};
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
}

// Caption, etched line, close box and docking edge of a docked window in a W x H
// client area. Records where the caption and close box were drawn, for the mouse.
void PaintDockCaption(HDC dc, int width, int height, DOCKREC& rec) {
  const LibraryState& s = State();
  rec.rcClose = {};
  rec.rcCaption = {};
  if (rec.fCaption) {
    const FrameMetrics& metrics = Metrics();
    gdi::SelectedObject font(dc, s.captionFont);
    rec.rcCaption = CaptionRect(width, metrics);
    const RECT caption = ToRECT(rec.rcCaption);
    SetBkMode(dc, TRANSPARENT);
    FillCaption(dc, caption);
    if (rec.szTitle[0]) {
      SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
      RECT text = caption;
      OffsetRect(&text, 2, 0);
      DrawTextA(dc, rec.szTitle, -1, &text, DT_SINGLELINE | DT_VCENTER);
    }
    if (rec.fEtched) {
      DrawLine(dc, COLOR_BTNSHADOW, caption.left, caption.bottom + 1, caption.right,
               caption.bottom + 1);
      DrawLine(dc, COLOR_BTNHIGHLIGHT, caption.left, caption.bottom + 2, caption.right,
               caption.bottom + 2);
    }
  }
  if (rec.fCloseBox) {
    rec.rcClose = CloseBoxRect(CaptionRect(width, Metrics()), Metrics());
    RECT box = ToRECT(rec.rcClose);
    DrawFrameControl(dc, &box, DFC_CAPTION,
                     DFCS_CAPTIONCLOSE | (s.gesture.closePressed ? DFCS_PUSHED : 0));
  }
  switch (rec.nSide) {
    case kSideBottom:
      DrawLine(dc, COLOR_BTNFACE, 0, 0, width, 0);
      DrawLine(dc, COLOR_BTNHIGHLIGHT, 0, 1, width, 1);
      break;
    case kSideRight:
      DrawLine(dc, COLOR_BTNFACE, 0, 0, 0, height);
      DrawLine(dc, COLOR_BTNHIGHLIGHT, 1, 0, 1, height);
      break;
    case kSideLeft:
      DrawLine(dc, COLOR_3DDKSHADOW, width - 1, 0, width - 1, height);
      DrawLine(dc, COLOR_BTNSHADOW, width - 2, 0, width - 2, height);
      break;
    case kSideTop:
      DrawLine(dc, COLOR_3DDKSHADOW, 0, height - 1, width, height - 1);
      DrawLine(dc, COLOR_BTNSHADOW, 0, height - 2, width, height - 2);
      break;
    default:
      break;
  }
}

LRESULT OnPaint(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DOCKREC* rec = FindRecord(hwnd);
  if (!rec || !rec->fDocked) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const gdi::PaintDC paint(hwnd);
  const RECT rc = ClientRect(hwnd);
  PaintDockCaption(paint.get(), rc.right, rc.bottom, *FindRecord(hwnd));
  return 0;
}

// --- close box -------------------------------------------------------------

void PressCloseBox(HWND hwnd) {
  State().gesture.closePressed = true;
  SetCapture(hwnd);
  const RECT caption = ToRECT(FindRecord(hwnd)->rcCaption);
  RedrawWindow(hwnd, &caption, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
}

LRESULT ReleaseCloseBox(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  State().gesture.closePressed = false;
  ReleaseCapture();
  InvalidateRect(hwnd, nullptr, TRUE);
  const DOCKREC* rec = FindRecord(hwnd);
  if (rec && rec->rcClose.Contains(PointOf(lParam))) {
    SendMessageA(hwnd, DKM_HIDE, 0, 0);
    PostToFrame(DKN_HIDDEN, hwnd);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// --- sizing by the edge ----------------------------------------------------

void StartResize(const DOCKREC& rec) {
  const LibraryState& s = State();
  RECT band = ToRECT(rec.rcDock);
  MapWindowPoints(s.frame, nullptr, reinterpret_cast<POINT*>(&band), 2);
  if (IsHorizontalSide(rec.nSide)) {
    MoveWindow(s.sizer, band.left, band.top, NonNegative(band.right - band.left), 3, FALSE);
  } else {
    MoveWindow(s.sizer, band.left, band.top, 3, NonNegative(band.bottom - band.top), FALSE);
  }
  ShowWindow(s.sizer, SW_SHOWNOACTIVATE);
}

void TrackResize(const DOCKREC& rec) {
  const LibraryState& s = State();
  POINT cursor{};
  GetCursorPos(&cursor);
  RECT bar{};
  GetWindowRect(s.sizer, &bar);
  if (IsHorizontalSide(rec.nSide)) {
    MoveWindow(s.sizer, bar.left, cursor.y, bar.right - bar.left, 3, TRUE);
  } else {
    MoveWindow(s.sizer, cursor.x, bar.top, 3, bar.bottom - bar.top, TRUE);
  }
}

void EndResize(HWND hwnd, Point releaseInDock) {
  LibraryState& s = State();
  ShowWindow(s.sizer, SW_HIDE);
  s.gesture.sizing = false;
  ReleaseCapture();
  SetCursor(s.arrowCursor);
  DOCKREC* rec = FindRecord(hwnd);
  if (!rec) return;
  const Point p = ToFrame(hwnd, releaseInDock);
  // A band dragged past its outer edge would be left too thin to be grabbed again;
  // a user's resize keeps room for the caption and the edge.
  int32_t size = ResizedBandSize(rec->nSide, rec->rcDock, p);
  const int32_t least = MinBandSize(rec->nSide, Metrics());
  if (size < least) size = least;
  if (IsHorizontalSide(rec->nSide)) {
    rec->cyDock = size;
  } else if (rec->nSide == kSideLeft || rec->nSide == kSideRight) {
    rec->cxDock = size;
  }
  RelayoutFrame();
}

// --- mouse -----------------------------------------------------------------

LRESULT OnLButtonDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const DOCKREC* rec = FindRecord(hwnd);
  if (!IsDockedCaptioned(rec)) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Every gesture that starts here holds the mouse until its release, so the
  // setting switched off now is given back, at the release or when another
  // window takes the mouse.
  SwitchDragSettingOff();
  const Point p = PointOf(lParam);
  if (State().gesture.sizing) {
    StartResize(*rec);
  } else if (rec->rcClose.Contains(p)) {
    PressCloseBox(hwnd);
  } else {
    BeginPendingDrag(hwnd, POINT{p.x, p.y});
  }
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LibraryState& s = State();
  // The button's bit alone tells: Shift or Ctrl may be held as well.
  if (!(wParam & MK_LBUTTON)) {
    // Hovering: over the edge one move takes the capture and shows the sizing
    // cursor, the next gives both back, so a press resizes only while it shows.
    if (s.gesture.sizing) {
      s.gesture.sizing = false;
      ReleaseCapture();
      SetCursor(s.arrowCursor);
      return 0;
    }
    const DOCKREC* rec = FindRecord(hwnd);
    if (!IsDockedCaptioned(rec)) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (OnSizingEdge(rec->nSide, PointOf(lParam), rec->cxDock, rec->cyDock, Metrics())) {
      s.gesture.sizing = true;
      SetCapture(hwnd);
      SetCursor(IsHorizontalSide(rec->nSide) ? s.sizeNSCursor : s.sizeWECursor);
    }
    return 0;
  }
  const DOCKREC* rec = FindRecord(hwnd);
  if (!rec || !rec->fDocked) return DefWindowProcA(hwnd, msg, wParam, lParam);
  if (s.gesture.sizing) {
    TrackResize(*rec);
    return 0;
  }
  return OnMouseMoveDragging(hwnd, wParam, lParam);
}

LRESULT OnLButtonUp(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LibraryState& s = State();
  if (s.gesture.dragPending) {
    s.gesture.dragPending = false;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  RestoreDragSetting();
  const DOCKREC* rec = FindRecord(hwnd);
  if (!rec || !rec->fDocked) return DefWindowProcA(hwnd, msg, wParam, lParam);
  if (s.gesture.sizing) {
    EndResize(hwnd, PointOf(lParam));
    return 0;
  }
  if (s.gesture.closePressed) return ReleaseCloseBox(hwnd, msg, wParam, lParam);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Another window took the mouse (a menu, a dialog, the host's own capture): a
// resize, a close-box press or a pending drag that held it ends there, changing
// nothing, and the user's drag setting is given back since the release will not
// come here.
LRESULT OnCaptureChanged(HWND hwnd, LPARAM lParam) {
  LibraryState& s = State();
  if (reinterpret_cast<HWND>(lParam) == hwnd) return 0;
  if (s.gesture.sizing) {
    s.gesture.sizing = false;
    ShowWindow(s.sizer, SW_HIDE);
    SetCursor(s.arrowCursor);
    RestoreDragSetting();
  } else if (s.gesture.closePressed) {
    s.gesture.closePressed = false;
    InvalidateRect(hwnd, nullptr, TRUE);
    RestoreDragSetting();
  } else if (s.gesture.dragPending) {
    s.gesture.dragPending = false;
    RestoreDragSetting();
  }
  return 0;
}

// A dock window the host destroys leaves the list, and a band it held goes back
// to the others at once.
void OnNcDestroy(HWND hwnd) {
  LibraryState& s = State();
  const int index = FindRecordIndex(hwnd);
  if (index < 0) return;
  const bool heldBand = s.list[index].fDocked && s.list[index].fVisible;
  RemoveRecord(index);
  if (s.drop.anchor == hwnd) s.drop.anchor = nullptr;
  if (s.count == 0) ReleaseCaptionFont();
  if (heldBand && IsWindow(s.frame)) RelayoutFrame();
}

// Presses that start the system's move or size loop, which draws an outline only
// while full-window dragging is off.
bool StartsMoveOrSize(WPARAM hitTest) {
  return hitTest == HTCAPTION || (hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT);
}

LRESULT OnDoubleClick(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const DOCKREC* rec = FindRecord(hwnd);
  if (!rec) return DefWindowProcA(hwnd, msg, wParam, lParam);
  if (!rec->fDocked) {
    DockBack(hwnd);
    return 0;
  }
  if (!rec->fCaption) return DefWindowProcA(hwnd, msg, wParam, lParam);
  FloatOut(hwnd);
  return 0;
}

LRESULT OnSysCommand(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if ((wParam & 0xFFF0) != SC_CLOSE || !FindRecord(hwnd)) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  // A floating window holds no band, so closing it needs no layout pass.
  ShowWindow(hwnd, SW_HIDE);
  FindRecord(hwnd)->fVisible = 0;
  PostToFrame(DKN_HIDDEN, hwnd);
  return 0;
}

}  // namespace

LRESULT CALLBACK DockWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  switch (msg) {
    case DKM_HIDE: return OnHide(hwnd);
    case DKM_SHOW: return OnShow(hwnd);
    case DKM_DOCK: return OnDock(hwnd);
    case DKM_FLOAT: return OnFloat(hwnd);
    case DKM_GETPLACEMENT:
      GetPlacement(hwnd, reinterpret_cast<DOCKPLACEMENT*>(lParam));
      return 0;
    case DKM_SETPLACEMENT:
      if (lParam) SetPlacement(hwnd, *reinterpret_cast<const DOCKPLACEMENT*>(lParam));
      return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, msg, wParam, lParam);
    case WM_SIZE:
      SizeDockClient(hwnd);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK: return OnDoubleClick(hwnd, msg, wParam, lParam);
    case WM_PAINT: return OnPaint(hwnd, msg, wParam, lParam);
    case WM_NCLBUTTONUP:
    case WM_EXITSIZEMOVE:
      RestoreDragSetting();
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      if (StartsMoveOrSize(wParam)) SwitchDragSettingOff();
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, lParam);
    case WM_NCDESTROY:
      OnNcDestroy(hwnd);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, msg, wParam, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, msg, wParam, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, msg, wParam, lParam);
    case WM_MOVING: return OnMoving(hwnd, wParam, lParam);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(hwnd, wParam, lParam);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace panelry
