// The subclass procedures of the Schemes tree, the Menu Items tree and the
// Preview list: the Schemes context menu and Delete key, and the drag cursor
// over the two drop targets while a strip image is picked.
#include "editor/frame/pane_subclass.h"

#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/panes/strip_pick.h"

namespace {

// The cursor belongs to the window class, not to this one window, so the other windows of the
// class in this process share the change. That is why the procedures below put savedCursor back as
// soon as the drag cursor no longer applies.
void SetClassCursor(HWND hwnd, HCURSOR cursor) {
  SetClassLongA(hwnd, GCL_HCURSOR, reinterpret_cast<LONG>(cursor));
}

// A TME_LEAVE request is used up by the one WM_MOUSELEAVE it produces. The flag keeps moves from
// asking again while a request is pending, and OnMouseLeave clears it so that the next entry arms
// a new one.
void TrackLeave(SubclassedControl& control) {
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = control.hwnd;
  TrackMouseEvent(&tme);
  control.trackingLeave = true;
}

LRESULT OnMouseLeave(SubclassedControl& control) {
  if (control.trackingLeave) {
    SetClassCursor(control.hwnd, control.savedCursor);
    control.trackingLeave = false;
  }
  return 0;
}

// tvi starts zeroed, so a failed query gives 0.
std::uint32_t TreeItemParam(HWND tree, HTREEITEM item) {
  TVITEMA tvi{};
  tvi.mask = TVIF_PARAM;
  tvi.hItem = item;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
  return static_cast<std::uint32_t>(tvi.lParam);
}

}  // namespace

LRESULT CALLBACK SchemesTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  const FrameState& f = Frame();
  switch (msg) {
    case WM_RBUTTONDOWN:
      // The tree never sees the press: a right click neither selects nor notifies.
      SetCapture(hwnd);
      return 0;
    case WM_RBUTTONUP: {
      // The capture taken on the press brings the release here even when it happens outside the
      // tree. The coordinates can then be negative, which GET_X_LPARAM and GET_Y_LPARAM preserve.
      ReleaseCapture();
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &pt);
      TrackPopupMenu(GetSubMenu(f.hMenu, 2), TPM_RIGHTBUTTON, pt.x, pt.y, 0, f.hwndFrame, nullptr);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_DELETE) {
        // A sent WM_COMMAND bypasses the menu's own graying, so the state is checked here. For an
        // absent item GetMenuState returns -1, which has the MF_GRAYED bit set and so blocks the
        // command too.
        if (!(GetMenuState(f.hMenu, IDM_REMOVE_SCHEME, MF_BYCOMMAND) & MF_GRAYED))
          SendMessageA(f.hwndFrame, WM_COMMAND, IDM_REMOVE_SCHEME, 0);
        return 0;
      }
      break;
    default:
      break;
  }
  return CallWindowProcA(f.schemesTree.previousProc, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ItemsTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  FrameState& f = Frame();
  SubclassedControl& tree = f.itemsTree;
  switch (msg) {
    case WM_MOUSEMOVE: {
      // wParam holds the buttons and the Shift and Ctrl keys that are down; with one of them held,
      // or with nothing picked, the cursor stays as it is.
      if (wParam != 0 || !Strip().dragCursor) return 0;
      if (!tree.trackingLeave) TrackLeave(tree);
      TVHITTESTINFO hit{};
      hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SendMessageA(hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.hItem && (hit.flags & TVHT_ONITEM)) {
        // A popup entry keeps whatever cursor was shown before.
        if (IsAssignableItem(Document().nodes, TreeItemParam(hwnd, hit.hItem)))
          SetClassCursor(hwnd, Strip().dragCursor.get());
      } else {
        SetClassCursor(hwnd, tree.savedCursor);
      }
      return 0;
    }
    case WM_MOUSELEAVE:
      return OnMouseLeave(tree);
    case WM_LBUTTONDOWN: {
      if (wParam != MK_LBUTTON || !Strip().dragCursor) break;
      // Only the selected row takes the drop. A click on another row goes on to the tree's own
      // procedure, which can select it, and a further click there then drops the image.
      HTREEITEM selected =
          reinterpret_cast<HTREEITEM>(SendMessageA(hwnd, TVM_GETNEXTITEM, TVGN_CARET, 0));
      if (!selected) break;
      // TVM_GETITEMRECT takes the item in the rectangle's first bytes.
      RECT row{};
      std::memcpy(&row, &selected, sizeof selected);
      // FALSE asks for the whole line, so a click beside the label counts as well.
      if (!SendMessageA(hwnd, TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row))) break;
      const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const std::uint32_t id = TreeItemParam(hwnd, selected);
      if (!PtInRect(&row, pt) || !IsAssignableItem(Document().nodes, id)) break;
      // Sent, not posted: the frame needs the picked image while it handles this, so the pick is
      // released only afterwards.
      SendMessageA(f.hwndFrame, UM_SETIMAGE, id, 0);
      ReleasePickedImage(hwnd, tree.savedCursor);
      return 0;
    }
    default:
      break;
  }
  return CallWindowProcA(tree.previousProc, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK PreviewListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  FrameState& f = Frame();
  SubclassedControl& list = f.previewList;
  switch (msg) {
    case WM_MOUSEMOVE: {
      if (!Strip().dragCursor) return 0;
      if (!list.trackingLeave) {
        TrackLeave(list);
        SetClassCursor(hwnd, Strip().dragCursor.get());
      }
      LVHITTESTINFO hit{};
      hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SendMessageA(hwnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      // Only the icon counts as a target here; over a label or empty space the saved cursor
      // returns.
      SetClassCursor(hwnd, (hit.flags & LVHT_ONITEMICON) ? Strip().dragCursor.get() : list.savedCursor);
      return 0;
    }
    case WM_MOUSELEAVE:
      return OnMouseLeave(list);
    default:
      break;
  }
  return CallWindowProcA(list.previousProc, hwnd, msg, wParam, lParam);
}
