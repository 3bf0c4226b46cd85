#include "editor/frame/keyboard.h"

#include <commctrl.h>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/panes/strip_pick.h"

namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

struct PaneStop {
  HWND dock;
  HWND content;
};

// The panes in the order the eye reads the default layout.
int PaneStops(PaneStop* stops) {
  const FrameState& f = Frame();
  const PaneStop all[] = {{f.dockItems, f.itemsTree.hwnd},     {f.dockBitmaps, f.hwndBitmaps},
                          {f.dockPreview, f.previewList.hwnd}, {f.dockSettings, f.hwndSettings},
                          {f.dockSchemes, f.schemesTree.hwnd}, {f.dockOutput, f.hwndOutput}};
  int n = 0;
  for (const PaneStop& stop : all) stops[n++] = stop;
  return n;
}

void FocusContent(HWND content) {
  // The Settings pane is a dialog: its first control takes the keys.
  if (content == Frame().hwndSettings) {
    if (HWND first = GetNextDlgTabItem(content, nullptr, FALSE)) content = first;
  }
  SetFocus(content);
}

void CyclePanes(bool backwards) {
  PaneStop stops[6];
  const int n = PaneStops(stops);
  const HWND focus = GetFocus();
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (focus && (focus == stops[i].content || IsChild(stops[i].content, focus))) at = i;
  for (int step = 1; step <= n; ++step) {
    // From no pane, forwards starts at the first and backwards at the last.
    const int from = at < 0 ? (backwards ? n : -1) : at;
    const int i = ((from + (backwards ? -step : step)) % n + n) % n;
    if (IsWindowVisible(stops[i].dock)) {
      FocusContent(stops[i].content);
      return;
    }
  }
}

// The Bitmaps toolbar's buttons: the no-image button and one per strip image.
int ButtonCount(HWND bitmaps) { return static_cast<int>(SendMessageA(bitmaps, TB_BUTTONCOUNT, 0, 0)); }

int KeyboardButton(HWND bitmaps) {
  const int hot = static_cast<int>(SendMessageA(bitmaps, TB_GETHOTITEM, 0, 0));
  if (hot >= 0) return hot;
  // No hot button yet: start from the one that is checked.
  for (int i = 0, n = ButtonCount(bitmaps); i < n; ++i) {
    TBBUTTON button{};
    if (SendMessageA(bitmaps, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button)) && (button.fsState & TBSTATE_CHECKED))
      return i;
  }
  return 0;
}

// Picks the image of the button and drops it on the selected command, as a
// click on the button and then on the command would.
void PickAndDrop(HWND bitmaps, int index) {
  FrameState& f = Frame();
  TBBUTTON button{};
  if (!SendMessageA(bitmaps, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button))) return;
  SendMessageA(bitmaps, TB_CHECKBUTTON, button.idCommand, TRUE);
  SendMessageA(f.hwndFrame, WM_COMMAND, static_cast<WPARAM>(button.idCommand), reinterpret_cast<LPARAM>(bitmaps));
  const CurrentItem& item = Document().currentItem;
  if (!Strip().dragCursor || !item.fValid || item.commandId == 0) return;  // picked; the mouse or Edit drops it
  SendMessageA(f.hwndFrame, UM_SETIMAGE, item.commandId, 0);
  ReleasePickedImage(f.itemsTree.hwnd, f.itemsTree.savedCursor);
}

bool HandleBitmapsKey(HWND bitmaps, WPARAM key) {
  const int n = ButtonCount(bitmaps);
  if (n == 0) return false;
  const int at = KeyboardButton(bitmaps);
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      SendMessageA(bitmaps, TB_SETHOTITEM, at > 0 ? at - 1 : 0, 0);
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      SendMessageA(bitmaps, TB_SETHOTITEM, at + 1 < n ? at + 1 : n - 1, 0);
      return true;
    case VK_SPACE:
    case VK_RETURN:
      PickAndDrop(bitmaps, at);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool HandleFrameKey(const MSG& msg) {
  const FrameState& f = Frame();
  if (msg.message != WM_KEYDOWN || !f.hwndFrame) return false;
  // Keys meant for another top-level window (a floating pane is the frame's own).
  if (GetAncestor(msg.hwnd, GA_ROOTOWNER) != f.hwndFrame && GetAncestor(msg.hwnd, GA_ROOT) != f.hwndFrame)
    return false;
  switch (msg.wParam) {
    case VK_F6:
      CyclePanes(KeyDown(VK_SHIFT));
      return true;
    case VK_TAB:
      if (!KeyDown(VK_CONTROL)) break;
      CyclePanes(KeyDown(VK_SHIFT));
      return true;
    case VK_F1:
      PostMessageA(f.hwndFrame, WM_COMMAND, MAKEWPARAM(IDM_HELP, 1), 0);
      return true;
    default:
      break;
  }
  if (msg.hwnd == f.hwndBitmaps) return HandleBitmapsKey(f.hwndBitmaps, msg.wParam);
  return false;
}
