// Picking strip images on the Bitmaps toolbar and dropping them on a menu item
// or a state row of the Preview: the strip buttons, the drag cursor, the drop
// and the command states that follow.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include <gtest/gtest.h>

#include "base/win32/gdi_handles.h"
#include "editor/document/document.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/panes/strip_pick.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

COLORREF ImageColor(int index) { return RGB(20 + 10 * index, 200 - 5 * index, 60 + 7 * index); }

// A strip of `count` solid images, each its own colour, on the Bitmaps toolbar.
void LoadTestStrip(int count) {
  FrameState& f = Frame();
  // What applying a scheme does first: every strip button goes, from the last one down.
  for (int i = static_cast<int>(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0)) - 1; i >= 1; --i)
    SendMessageA(f.hwndBitmaps, TB_DELETEBUTTON, i, 0);
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  Strip().stripImages.Reset(ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, count, 0));
  gdi::WindowDC screen;
  for (int i = 0; i < count; ++i) {
    gdi::Bitmap image(CreateCompatibleBitmap(screen.get(), 16, 16));
    {
      gdi::MemoryDC dc(screen.get());
      gdi::SelectedObject selected(dc.get(), image.get());
      gdi::Brush brush(CreateSolidBrush(ImageColor(i)));
      RECT rc{0, 0, 16, 16};
      FillRect(dc.get(), &rc, brush.get());
    }
    ImageList_AddMasked(Strip().stripImages.get(), image.get(), RGB(255, 0, 255));
  }
  Strip().stripButtons.clear();
  for (int i = 0; i < count; ++i)
    Strip().stripButtons.push_back(TBBUTTON{MAKELONG(i, 1), IDC_NO_IMAGE + 1 + i, TBSTATE_ENABLED, BTNS_CHECKGROUP, {0, 0}, 0, 0});
  AddStripButtons();
  SendMessageA(f.hwndBitmaps, TB_CHECKBUTTON, IDC_NO_IMAGE, TRUE);
}

void Pick(int command) {
  SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, command, TRUE);
  SendMessageA(Frame().hwndFrame, WM_COMMAND, command, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
}

bool Enabled(int id) { return !(GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_GRAYED); }

// A menu whose one popup holds command 101; the tree shows it and the node
// list knows it, as loading a script leaves them.
HTREEITEM FillTestMenuTree() {
  DocumentState& d = Document();
  d.nodes.clear();
  AddMenuNode(d.nodes, "IDR_MAIN", POPUP_ID, 0, true);
  AddMenuNode(d.nodes, "&File", POPUP_ID, 1, true);
  AddMenuNode(d.nodes, "&Open", 101, 2, false);
  HWND tree = Frame().itemsTree.hwnd;
  auto insert = [tree](HTREEITEM parent, const char* text, LPARAM value) {
    TVINSERTSTRUCTA tvi{};
    tvi.hParent = parent;
    tvi.hInsertAfter = TVI_LAST;
    tvi.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    tvi.item.state = tvi.item.stateMask = TVIS_EXPANDED;
    tvi.item.pszText = const_cast<char*>(text);
    tvi.item.lParam = value;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&tvi)));
  };
  HTREEITEM root = insert(TVI_ROOT, "Menu Items", 0);
  HTREEITEM header = insert(root, "IDR_MAIN", POPUP_ID);
  HTREEITEM file = insert(header, "File", POPUP_ID);
  return insert(file, "Open", 101);
}

void FillPreviewRows() {
  for (int i = 0; i < 4; ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<char*>("state");
    SendMessageA(Frame().previewList.hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
}

void ClickPreviewRow(int row) {
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = Frame().previewList.hwnd;
  click.hdr.code = NM_CLICK;
  click.iItem = row;
  SendMessageA(Frame().hwndFrame, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

class Picking : public EditorFrameTest {
 protected:
  void TearDown() override {
    FrameState& f = Frame();
    SendMessageA(f.itemsTree.hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    SendMessageA(f.previewList.hwnd, LVM_DELETEALLITEMS, 0, 0);
    Document().nodes.clear();
    SetDefaultScheme(Document().scheme.current);
    LoadTestStrip(0);
    EditorFrameTest::TearDown();
  }
};

}  // namespace

TEST_F(Picking, StripButtonsFollowTheStrip) {
  LoadTestStrip(20);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 21);
  EXPECT_EQ(Strip().lastImageCmd, 3020);
  EXPECT_GE(SendMessageA(Frame().hwndBitmaps, TB_COMMANDTOINDEX, 3020, 0), 0);
  LoadTestStrip(5);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 6);
  EXPECT_EQ(Strip().lastImageCmd, 3005);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_COMMANDTOINDEX, 3006, 0), -1);
  // A command past the strip is no pick.
  Pick(3005);
  EXPECT_TRUE(Strip().dragCursor);
  SendMessageA(frame(), WM_COMMAND, 3006, 0);
  EXPECT_EQ(GetPickedImage(), 5);
}

TEST_F(Picking, PickMakesADragCursorOfThatImageWithItsTipAtTheArrow) {
  LoadTestStrip(10);
  Pick(3007);
  ASSERT_TRUE(Strip().dragCursor);
  EXPECT_EQ(GetPickedImage(), 7);
  EXPECT_EQ(Strip().keepPick, 0u);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(Strip().dragCursor.get(), &info));
  gdi::Bitmap mask(info.hbmMask), color(info.hbmColor);
  EXPECT_EQ(info.xHotspot, 5u);
  EXPECT_EQ(info.yHotspot, 13u);
  // Image index 6 fills the lower right quarter.
  gdi::WindowDC screen;
  gdi::MemoryDC dc(screen.get());
  gdi::Bitmap canvas(CreateCompatibleBitmap(screen.get(), 32, 32));
  gdi::SelectedObject selected(dc.get(), canvas.get());
  RECT all{0, 0, 32, 32};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc.get(), 0, 0, Strip().dragCursor.get(), 32, 32, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(GetPixel(dc.get(), 24, 24), ImageColor(6));
  EXPECT_EQ(GetPixel(dc.get(), 17, 30), ImageColor(6));
  EXPECT_EQ(GetPixel(dc.get(), 30, 2), RGB(255, 255, 255)) << "magenta is transparent";
  // The no-image button ends the pick.
  Pick(IDC_NO_IMAGE);
  EXPECT_FALSE(Strip().dragCursor);
}

TEST_F(Picking, DropOnAPreviewRowGivesThatStateTheImageAndEndsThePick) {
  LoadTestStrip(10);
  FillTestMenuTree();
  FillPreviewRows();
  Document().currentItem.commandId = 101;
  Pick(3004);
  ClickPreviewRow(2);
  const Scheme& scheme = Document().scheme.current;
  ASSERT_EQ(scheme.items.size(), 1u);
  EXPECT_EQ(scheme.items[0].commandId, 101u);
  EXPECT_EQ(ImagesWord(scheme.items[0]), 0x00040000u) << "state 3, checked, gets image 4";
  EXPECT_EQ(Document().currentItem.state, 3);
  EXPECT_TRUE(Document().project.modified);
  EXPECT_FALSE(Strip().dragCursor);
  EXPECT_TRUE(SendMessageA(Frame().hwndBitmaps, TB_ISBUTTONCHECKED, IDC_NO_IMAGE, 0));
  // A click beside the rows only clears the state.
  ClickPreviewRow(-1);
  EXPECT_EQ(Document().currentItem.state, 0);
}

TEST_F(Picking, CtrlKeepsThePickForEveryDropOnTheTree) {
  LoadTestStrip(10);
  HTREEITEM open = FillTestMenuTree();
  SetForegroundWindow(frame());
  INPUT ctrl[1] = {};
  ctrl[0].type = INPUT_KEYBOARD;
  ctrl[0].ki.wVk = VK_CONTROL;
  SendInput(1, ctrl, sizeof(INPUT));
  // The key reaches the thread's key state through its queue; on a busy
  // machine that can take far longer than a few milliseconds.
  for (int i = 0; i < 300 && !(GetKeyState(VK_CONTROL) & 0x8000); ++i) {
    Pump();
    Sleep(10);
  }
  ASSERT_TRUE(GetKeyState(VK_CONTROL) & 0x8000) << "the Ctrl key press never arrived";
  Pick(3002);
  ctrl[0].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(1, ctrl, sizeof(INPUT));
  Pump();
  ASSERT_EQ(Strip().keepPick, 1u) << "Ctrl was down";
  NMTREEVIEWA change{};
  change.hdr.hwndFrom = Frame().itemsTree.hwnd;
  change.hdr.code = TVN_SELCHANGEDA;
  change.action = TVC_BYMOUSE;
  change.itemNew.hItem = open;
  change.itemNew.lParam = 101;
  for (int drop = 0; drop < 2; ++drop) SendMessageA(frame(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  ASSERT_EQ(Document().scheme.current.items.size(), 1u);
  EXPECT_EQ(ImagesWord(Document().scheme.current.items[0]), 0x02020202u) << "all four states";
  EXPECT_TRUE(Strip().dragCursor) << "still picked";
  // A popup cannot take images: selecting it drops nothing.
  change.itemNew.lParam = POPUP_ID;
  SendMessageA(frame(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(Document().scheme.current.items.size(), 1u);
}

TEST_F(Picking, CommandStatesReadFromTheControls) {
  LoadTestStrip(10);
  HTREEITEM open = FillTestMenuTree();
  // The current item can take images, so every rebuild of the preview shows its four rows.
  Document().currentItem.commandId = 101;
  Document().currentItem.fValid = -1;
  Document().currentItem.szText = "Open";
  SendMessageA(Frame().itemsTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(open));
  Pump();
  ASSERT_EQ(SendMessageA(Frame().previewList.hwnd, LVM_GETITEMCOUNT, 0, 0), 4);
  UpdateCommandStates();
  EXPECT_TRUE(Enabled(IDM_REMOVE_ALL_BITMAPS));
  EXPECT_TRUE(Enabled(IDM_RESET_COLORS));
  EXPECT_FALSE(Enabled(IDM_SET_ALL_STATES)) << "nothing picked";
  // Picked, no Preview row selected: all states yes, the current state no.
  Pick(3003);
  EXPECT_TRUE(Enabled(IDM_SET_ALL_STATES));
  EXPECT_FALSE(Enabled(IDM_SET_CURRENT_STATE));
  EXPECT_TRUE(SendMessageA(Frame().hwndToolbar, TB_ISBUTTONENABLED, IDM_SET_ALL_STATES, 0));
  EXPECT_FALSE(SendMessageA(Frame().hwndToolbar, TB_ISBUTTONENABLED, IDM_SET_CURRENT_STATE, 0));
  LVITEMA select{};
  select.stateMask = select.state = LVIS_SELECTED;
  SendMessageA(Frame().previewList.hwnd, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select));
  UpdateCommandStates();
  EXPECT_TRUE(Enabled(IDM_SET_CURRENT_STATE));
  // Set Current State gives the item's current state the picked image.
  Document().currentItem.state = 2;
  SendMessageA(frame(), WM_COMMAND, IDM_SET_CURRENT_STATE, 0);
  ASSERT_EQ(Document().scheme.current.items.size(), 1u);
  EXPECT_EQ(ImagesWord(Document().scheme.current.items[0]), 0x00000300u);
  EXPECT_TRUE(Enabled(IDM_REMOVE_CURRENT_STATE));
  EXPECT_TRUE(Enabled(IDM_SAVE_PROJECT));
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_CURRENT_STATE, 0);
  EXPECT_EQ(ImagesWord(Document().scheme.current.items[0]), 0u);
  EXPECT_FALSE(Enabled(IDM_REMOVE_ALL_STATES));
}

TEST_F(Picking, TreeShowsTheDragCursorOverItemsThatTakeImagesAndTakesADropOnTheSelectedOne) {
  LoadTestStrip(10);
  HTREEITEM open = FillTestMenuTree();
  FrameState& f = Frame();
  HWND tree = f.itemsTree.hwnd;
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_MENU_ITEMS, 0);  // items have rectangles only when shown
  Pump();
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(open));
  Pump();
  Pick(3006);
  ASSERT_TRUE(Strip().dragCursor);
  auto classCursor = [tree] { return reinterpret_cast<HCURSOR>(GetClassLongA(tree, GCL_HCURSOR)); };
  auto centre = [tree](HTREEITEM item) {
    RECT rc{};
    std::memcpy(&rc, &item, sizeof item);
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rc));
    return MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  };
  HTREEITEM file = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(open)));
  // Over the popup "File": the cursor stays as it was.
  SendMessageA(tree, WM_MOUSEMOVE, 0, centre(file));
  EXPECT_EQ(classCursor(), f.itemsTree.savedCursor);
  // Over "Open", which takes images: the drag cursor.
  SendMessageA(tree, WM_MOUSEMOVE, 0, centre(open));
  EXPECT_EQ(classCursor(), Strip().dragCursor.get());
  // Off the items: the normal cursor again.
  RECT client{};
  GetClientRect(tree, &client);
  SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(client.right - 2, client.bottom - 2));
  EXPECT_EQ(classCursor(), f.itemsTree.savedCursor);
  // A click on the selected item drops the image into all four states and ends the pick.
  SendMessageA(tree, WM_MOUSEMOVE, 0, centre(open));
  SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, centre(open));
  SendMessageA(tree, WM_LBUTTONUP, 0, centre(open));
  ASSERT_EQ(Document().scheme.current.items.size(), 1u);
  EXPECT_EQ(ImagesWord(Document().scheme.current.items[0]), 0x06060606u);
  EXPECT_FALSE(Strip().dragCursor);
  EXPECT_EQ(classCursor(), f.itemsTree.savedCursor);
}
