// Images given to menu items in an open project: picks dropped by clicks on
// the Menu Items tree (with and without Ctrl) and on Preview rows, the Edit
// commands, the pick cursor, and the strips that applying a scheme loads.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/win32/gdi_handles.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/strip_pick.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

class Images : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    WriteSchemeFileText(dir_.File("A.bvs"), dir_.File("strip.bmp"));
    project_ = MakeProjectFolder(dir_.Dir(), "1=A.bvs\r\n");
    OpenProject(project_.projectFile);
    // The tree is shown, so that clicks land on its items.
    SendMessageA(frame(), WM_COMMAND, IDM_VIEW_MENU_ITEMS, 0);
    Pump();
  }
  void TearDown() override {
    SetKeyState(false);
    ProjectTest::TearDown();
  }

  // The tree node with this text (the first one, depth first).
  HTREEITEM Node(const char* text, HTREEITEM from = nullptr) {
    const HWND tree = Frame().itemsTree.hwnd;
    for (HTREEITEM item = from ? from : TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
      char buffer[128] = "";
      TVITEMA tvi{};
      tvi.mask = TVIF_TEXT;
      tvi.hItem = item;
      tvi.pszText = buffer;
      tvi.cchTextMax = sizeof buffer;
      SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
      if (std::string(buffer) == text) return item;
      if (HTREEITEM child = TreeView_GetChild(tree, item))
        if (HTREEITEM found = Node(text, child)) return found;
    }
    return nullptr;
  }

  // A left click on the node's label, as the mouse gives it.
  void Click(HTREEITEM item) {
    const HWND tree = Frame().itemsTree.hwnd;
    TreeView_EnsureVisible(tree, item);
    RECT rc{};
    TreeView_GetItemRect(tree, item, &rc, TRUE);
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    PostMessageA(tree, WM_LBUTTONUP, 0, at);  // the tree waits for it to tell a click from a drag
    SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Pump();
  }

  void Pick(int command) {
    SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, command, TRUE);
    SendMessageA(frame(), WM_COMMAND, command, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
  }

  static void SetKeyState(bool ctrlDown) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrlDown ? 0x80 : 0;
    SetKeyboardState(keys);
  }

  std::uint32_t ImagesOf(std::uint32_t command) { return FindItemImages(Document().scheme.current, command); }

  TempDir dir_;
  ProjectFolder project_;
};

TEST_F(Images, PickedImageGoesToTheClickedItems) {
  // Without Ctrl: the first click gives all four states the image, and the pick ends.
  Pick(3005);
  ASSERT_TRUE(Strip().dragCursor);
  Click(Node("Exit"));
  EXPECT_EQ(ImagesOf(102), 0x05050505u);
  EXPECT_EQ(Document().currentItem.commandId, 102u);
  EXPECT_EQ(Document().currentItem.images, 0x05050505u);
  EXPECT_TRUE(Document().project.modified);
  EXPECT_FALSE(Strip().dragCursor);
  EXPECT_TRUE(SendMessageA(Frame().hwndBitmaps, TB_ISBUTTONCHECKED, IDC_NO_IMAGE, 0));
  Click(Node("Deep"));
  EXPECT_EQ(ImagesOf(401), 0u);

  // With Ctrl: every click drops it, and two menus' entries of command 101 share one entry.
  SetKeyState(true);
  Pick(3007);
  SetKeyState(false);
  EXPECT_EQ(Strip().keepPick, 1u);
  Click(Node("Open"));
  Click(Node("Deep"));
  EXPECT_EQ(ImagesOf(101), 0x07070707u);
  EXPECT_EQ(ImagesOf(401), 0x07070707u);
  Click(Node("Open again"));
  EXPECT_EQ(Document().currentItem.images, 0x07070707u);
  // The already selected item takes it again; a popup without an id takes nothing.
  Pick(3009);  // Ctrl is up now: this pick ends at its first drop
  Click(Node("Open again"));
  EXPECT_EQ(ImagesOf(101), 0x09090909u);
  EXPECT_FALSE(Strip().dragCursor);
  Pick(3010);
  Click(Node("File"));
  EXPECT_EQ(Document().currentItem.commandId, 0u);
  EXPECT_TRUE(Strip().dragCursor) << "nothing was dropped";
  EXPECT_EQ(Document().scheme.current.items.size(), 3u);
}

TEST_F(Images, PreviewRowsAndEditCommands) {
  ASSERT_EQ(Document().currentItem.commandId, 101u);
  const HWND preview = Frame().previewList.hwnd;
  ASSERT_EQ(SendMessageA(preview, LVM_GETITEMCOUNT, 0, 0), 4);
  auto clickRow = [&](int row) {
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = preview;
    click.hdr.code = NM_CLICK;
    click.iItem = row;
    SendMessageA(frame(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  };
  // A Preview row takes the picked image for its state only.
  Pick(3003);
  clickRow(1);
  EXPECT_EQ(ImagesOf(101), 0x00000300u);
  EXPECT_FALSE(Strip().dragCursor);
  // Set Current State (10007) for the state of the clicked row.
  clickRow(2);
  EXPECT_EQ(Document().currentItem.state, 3);
  Pick(3004);
  SendMessageA(frame(), WM_COMMAND, IDM_SET_CURRENT_STATE, 0);
  EXPECT_EQ(ImagesOf(101), 0x00040300u);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_CURRENT_STATE, 0);
  EXPECT_EQ(ImagesOf(101), 0x00000300u);
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  EXPECT_EQ(ImagesOf(101), 0x04040404u);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_ALL_STATES, 0);
  EXPECT_EQ(ImagesOf(101), 0u);
  EXPECT_TRUE(Document().project.modified);
  // Remove All Bitmaps empties the table after its warning.
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  TreeView_SelectItem(Frame().itemsTree.hwnd, Node("Exit"));
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  ASSERT_EQ(Document().scheme.current.items.size(), 2u);
  ui.AnswerWarning(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_ALL_BITMAPS, 0);
  EXPECT_TRUE(Document().scheme.current.items.empty());
  // Saved, the images reach the scheme file and the output.
  Pick(3002);
  SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_FALSE(Document().project.modified);
  EXPECT_EQ(ini::ReadString(dir_.File("A.bvs"), "Data", "Items", ""), "66000000020202026E");
  EXPECT_NE(ReadText(dir_.File("PBV.rc")).find("33686018L"), std::string::npos);  // 0x02020202
  // The Output pane shows the saved text, changed in place.
  EXPECT_EQ(WindowText(Frame().hwndOutput), ReadText(dir_.File("PBV.rc")));
  SendMessageA(frame(), WM_COMMAND, IDM_REMOVE_ALL_STATES, 0);
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_EQ(WindowText(Frame().hwndOutput), ReadText(dir_.File("PBV.rc")));
  EXPECT_EQ(ReadText(dir_.File("PBV.rc")).find("33686018L"), std::string::npos);
}

TEST_F(Images, PickCursorOverTheMenuItemsTree) {
  const FrameState& f = Frame();
  const HWND tree = f.itemsTree.hwnd;
  auto cursor = [&] { return reinterpret_cast<HCURSOR>(GetClassLongA(tree, GCL_HCURSOR)); };
  auto moveTo = [&](HTREEITEM item) {
    RECT rc{};
    TreeView_GetItemRect(tree, item, &rc, TRUE);
    SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
  };
  Pick(3002);
  const HCURSOR drag = reinterpret_cast<HCURSOR>(Strip().dragCursor.get());
  moveTo(Node("Exit"));
  EXPECT_EQ(cursor(), drag);
  moveTo(Node("File"));
  EXPECT_EQ(cursor(), drag) << "a popup keeps the cursor shown before";
  RECT client{};
  GetClientRect(tree, &client);
  SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(client.right - 2, client.bottom - 2));
  EXPECT_EQ(cursor(), f.itemsTree.savedCursor);
  moveTo(Node("Deep"));
  EXPECT_EQ(cursor(), drag);
  // Opening a project ends the pick and gives the tree its own cursor back.
  OpenProject(project_.projectFile);
  EXPECT_FALSE(Strip().dragCursor);
  EXPECT_EQ(cursor(), f.itemsTree.savedCursor);
}

TEST_F(Images, ApplyingSchemesLoadsTheirStrips) {
  struct StripCase {
    const char* scheme;
    int width;  // 0: no strip file
    int buttons;
  } strips[] = {{"W368.bvs", 368, 23}, {"W40.bvs", 40, 2}, {"W10.bvs", 10, 0},
                {"W4096.bvs", 4096, 255}, {"None.bvs", 0, 0}};
  std::string section;
  int number = 1;
  for (const StripCase& s : strips) {
    const std::string strip = dir_.File(std::string(s.scheme) + ".bmp");
    if (s.width) WriteText(strip, testing_files::StripBmp(s.width, 16, [](int, int) { return 0x336699u; }));
    WriteSchemeFileText(dir_.File(s.scheme), strip, {{101, {static_cast<std::uint8_t>(number), 0, 0, 0}}});
    section += std::to_string(number++) + "=" + s.scheme + "\r\n";
  }
  WriteText(project_.projectFile, "[Input]\r\nResource=" + dir_.File("app.rc") + "\r\n[Output]\r\nResource=PBV.rc\r\n"
                                  "[Schemes]\r\n" + section);
  OpenProject(project_.projectFile);
  const FrameState& f = Frame();
  const HWND tree = f.schemesTree.hwnd;
  HTREEITEM node = TreeView_GetChild(tree, TreeView_GetRoot(tree));
  for (int i = 0; i < 5; ++i, node = TreeView_GetNextSibling(tree, node)) {
    const StripCase& s = strips[i];
    // Applying a scheme ends an active pick.
    if (Strip().stripImageCount > 1) Pick(3002);
    if (!s.width) ui.AnswerMessage(IDOK);
    TreeView_SelectItem(tree, TreeView_GetRoot(tree));
    TreeView_SelectItem(tree, node);
    EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 1 + s.buttons) << s.scheme;
    EXPECT_EQ(Strip().lastImageCmd, 3000 + s.buttons) << s.scheme;
    EXPECT_FALSE(Strip().dragCursor) << s.scheme;
    EXPECT_TRUE(SendMessageA(f.hwndBitmaps, TB_ISBUTTONCHECKED, IDC_NO_IMAGE, 0)) << s.scheme;
    // The selected menu item shows this scheme's images at once.
    EXPECT_EQ(Document().currentItem.images, static_cast<std::uint32_t>(i + 1)) << s.scheme;
    char status[512] = "";
    SendMessageA(f.hwndStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status));
    EXPECT_EQ(std::string(status).find("can be given to menu items") != std::string::npos, s.width == 4096) << status;
    if (!s.width) {
      EXPECT_EQ(ui.messages.back().text, "Error loading bitmap!");
      EXPECT_EQ(ui.messages.back().caption, "Program Error");
      EXPECT_EQ(ui.messages.back().owner, frame());
      EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONERROR));
      EXPECT_TRUE(MenuGrayed(IDM_SET_ALL_STATES));
    }
  }
}

TEST_F(Images, MaskColourChangeReloadsTheStripKeepingTheButtons) {
  FrameState& f = Frame();
  auto pixel = [&](int image, int x, int y) {
    const gdi::WindowDC screen;
    const gdi::MemoryDC dc(screen.get());
    const gdi::Bitmap target(CreateCompatibleBitmap(screen.get(), 16, 16));
    const gdi::SelectedObject sel(dc.get(), target.get());
    const gdi::Brush back(CreateSolidBrush(RGB(1, 2, 3)));
    const RECT all{0, 0, 16, 16};
    FillRect(dc.get(), &all, back.get());
    ImageList_Draw(Strip().stripImages.get(), image, dc.get(), 0, 0, ILD_TRANSPARENT);
    return GetPixel(dc.get(), x, y);
  };
  ASSERT_EQ(Strip().stripImageCount, 23);
  EXPECT_EQ(pixel(0, 0, 3), RGB(1, 2, 3));       // magenta edge: transparent
  EXPECT_NE(pixel(0, 5, 3), RGB(1, 2, 3));
  const COLORREF inside = pixel(0, 5, 3);
  // The mask colour becomes the first image's colour, as the Settings pane would set it.
  Document().scheme.current.colors.maskColor = GetRValue(inside) | GetGValue(inside) << 8 | GetBValue(inside) << 16;
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, 0);
  LoadBitmapStrip();
  SendMessageA(f.hwndBitmaps, TB_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(Strip().stripImages.get()));
  EXPECT_EQ(pixel(0, 5, 3), RGB(1, 2, 3));
  EXPECT_EQ(pixel(0, 0, 3), RGB(255, 0, 255));
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  // Reset Colors gives the default mask (magenta) back and re-masks again.
  ui.AnswerWarning(IDYES);
  SendMessageA(frame(), WM_COMMAND, IDM_RESET_COLORS, 0);
  EXPECT_EQ(pixel(0, 0, 3), RGB(1, 2, 3));
  EXPECT_EQ(pixel(0, 5, 3), inside);
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
}

}  // namespace
}  // namespace editor_test
