// Notifications the frame answers: a scheme change in the Schemes tree with
// unsaved changes, the Delete key there, toolbar tooltips and a change of the
// system colours.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/app/settings_file.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Drives the frame through window messages and checks what it does in answer. The fixture fills
// the Schemes tree with a root and two schemes and selects the first, so a test starts from a
// known previous selection. A test then sets the document state, queues its scripted answers and
// sends the message. The order matters, because SendMessage returns only after the frame has
// handled the message and asked its questions. Results are read back from the recorded message
// boxes, the tree's selection, the document and the menu states.
HTREEITEM InsertScheme(HTREEITEM parent, const char* text, LPARAM number) {
  TVINSERTSTRUCTA tvi{};
  tvi.hParent = parent;
  tvi.hInsertAfter = TVI_LAST;
  tvi.item.mask = TVIF_TEXT | TVIF_PARAM;
  tvi.item.pszText = const_cast<char*>(text);
  tvi.item.lParam = number;
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(Frame().schemesTree.hwnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&tvi)));
}

// The questions of the frame itself ("Brisvel"), leaving out what applying a
// scheme whose files are missing reports.
std::vector<MessageCall> Questions(const ScriptedUi& ui) {
  std::vector<MessageCall> out;
  for (const MessageCall& m : ui.messages)
    if (m.caption == "Brisvel") out.push_back(m);
  return out;
}

HTREEITEM Selected(HWND tree) {
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

// Shared between the timer callback and the right-click test, since a timer procedure gets no user
// pointer.
HMENU g_shownPopup = nullptr;
int g_menuTicks = 0;

// EnumWindows callback: p points to the caller's HWND, which stays null when no menu window is
// visible. "#32768" is the system's window class for popup menus.
BOOL CALLBACK FindPopupWindow(HWND hwnd, LPARAM p) {
  char cls[16] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, "#32768") == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(p) = hwnd;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
  }
  return TRUE;
}

// While the context menu is open: note which menu it shows, then close it.
void CALLBACK WatchContextMenu(HWND, UINT, UINT_PTR, DWORD) {
  ++g_menuTicks;
  HWND popup = nullptr;
  EnumWindows(FindPopupWindow, reinterpret_cast<LPARAM>(&popup));
  if (popup && !g_shownPopup) g_shownPopup = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  // The tick limit ends the menu loop even if no popup is ever found: at 100 ms a tick, the 21st
  // gives up after about two seconds. Without it the test would hang in the menu's loop.
  if (g_shownPopup || g_menuTicks > 20) EndMenu();
}

class Notify : public EditorFrameTest {
 protected:
  void SetUp() override {
    EditorFrameTest::SetUp();
    ui.AlwaysAnswer("Program Error", IDOK);
    Document().project.schemes.clear();
    // The last argument is the scheme's number, kept in the item's lParam; 0 marks the root, which
    // stands for no scheme.
    root_ = InsertScheme(TVI_ROOT, "Schemes", 0);
    blue_ = InsertScheme(root_, "Blue.bvs", 1);
    weave_ = InsertScheme(root_, "Weave.bvs", 2);
    SendMessageA(Frame().schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(blue_));
  }
  void TearDown() override {
    SendMessageA(Frame().schemesTree.hwnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    Document().project.schemes.clear();
    // The menu belongs to the frame, not to the fixture, so an item enabled by one test is grayed
    // again for the next.
    EnableMenuItem(Frame().hMenu, IDM_REMOVE_SCHEME, MF_GRAYED);
    EditorFrameTest::TearDown();
  }
  HTREEITEM root_ = nullptr, blue_ = nullptr, weave_ = nullptr;
};

}  // namespace

TEST_F(Notify, CancelledSchemeChangeSelectsThePreviousSchemeAgainStillModified) {
  HWND tree = Frame().schemesTree.hwnd;
  Document().project.modified = true;
  ui.AnswerMessage(IDCANCEL);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(weave_));
  // One question only: the re-selection asks nothing.
  const std::vector<MessageCall> asked = Questions(ui);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "The project file has been changed.\n\rDo you want to save the changes?");
  EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(Selected(tree), blue_);
  EXPECT_TRUE(Document().project.modified);
  EXPECT_EQ(Frame().schemeSelectGuard, 0u);
}

TEST_F(Notify, SchemeChangeAnsweredNoDropsTheChangesAndSetsRemoveScheme) {
  HWND tree = Frame().schemesTree.hwnd;
  // The numbers 1 and 2 match the lParam values given to the tree items in SetUp.
  Document().project.schemes = {{1, "Blue.bvs"}, {2, "Weave.bvs"}};
  Document().project.modified = true;
  ui.AnswerMessage(IDNO);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(weave_));
  EXPECT_EQ(Selected(tree), weave_);
  EXPECT_FALSE(Document().project.modified);
  EXPECT_FALSE(GetMenuState(Frame().hMenu, IDM_REMOVE_SCHEME, MF_BYCOMMAND) & MF_GRAYED) << "two schemes";
  // The root carries no scheme: Remove Scheme is grayed, nothing is asked.
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root_));
  EXPECT_TRUE(GetMenuState(Frame().hMenu, IDM_REMOVE_SCHEME, MF_BYCOMMAND) & MF_GRAYED);
  // Still the one question from before: the No answer cleared the modified flag, so moving to the
  // root had nothing to ask about.
  EXPECT_EQ(Questions(ui).size(), 1u);
}

TEST_F(Notify, SchemeChangeWhoseSaveFailsKeepsTheNewSelection) {
  HWND tree = Frame().schemesTree.hwnd;
  Scheme& scheme = Document().scheme.current;
  scheme.header.fillType = kFillPattern;  // no pattern bitmaps: the save is refused
  Document().project.modified = true;
  // Answers for two boxes in turn: Yes to saving, then OK to the complaint about the pattern
  // bitmaps.
  ui.AnswerMessage(IDYES);
  ui.AnswerMessage(IDOK);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(weave_));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "You mast define both pattern bitmaps for pattern fill style");
  EXPECT_EQ(Selected(tree), weave_);
  EXPECT_TRUE(Document().project.modified);
  // The reference is to the document's own scheme, so the pattern fill set above has to be undone
  // here.
  SetDefaultScheme(scheme);
}

TEST_F(Notify, DeleteKeyRemovesTheSchemeOnlyWhenRemoveSchemeIsEnabled) {
  HWND tree = Frame().schemesTree.hwnd;
  SendMessageA(tree, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_TRUE(ui.messages.empty()) << "grayed: nothing happens";
  EnableMenuItem(Frame().hMenu, IDM_REMOVE_SCHEME, MF_ENABLED);
  // Answering No ends the test at the question, with no removal carried out.
  ui.AnswerMessage(IDNO);
  SendMessageA(tree, WM_KEYDOWN, VK_DELETE, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Remove current scheme?");
  EXPECT_EQ(ui.messages[0].caption, "Brisvel");
  EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(ui.messages[0].owner, frame());
}

TEST_F(Notify, ToolbarTooltipsComeFromTheStringTable) {
  // The Exit row expects an empty string, yet still a non-null pointer.
  struct Case {
    int id;
    const char* text;
  } cases[] = {{IDM_NEW_PROJECT, "New Project"}, {IDM_REMOVE_CURRENT_STATE, "Remove Current State Bitmap"},
               {IDM_RESET_COLORS, "Reset Colors"}, {IDM_VIEW_SCHEMES, "Schemes"}, {IDM_HELP, "Help"},
               {IDM_EXIT, ""}};
  for (const Case& c : cases) {
    // Zeroed for each case, so a non-null lpszText afterwards can only have been set while the
    // message was handled.
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = reinterpret_cast<HWND>(SendMessageA(Frame().hwndToolbar, TB_GETTOOLTIPS, 0, 0));
    info.hdr.idFrom = static_cast<UINT_PTR>(c.id);
    info.hdr.code = TTN_GETDISPINFOA;
    SendMessageA(frame(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(info.lpszText, nullptr) << c.id;
    EXPECT_STREQ(info.lpszText, c.text) << c.id;
  }
}

TEST_F(Notify, SystemColourChangeRepaintsThePreviewBackground) {
  FrameState& f = Frame();
  const ColorValue saved = EditorSettings().previewColor;
  // A system colour is stored as 0x01000001 plus its index: COLOR_HIGHLIGHT is 13, giving
  // 0x0100000E, and the list must then show GetSysColor(13).
  EditorSettings().previewColor = 0x01000001 + COLOR_HIGHLIGHT;
  SendMessageA(frame(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(f.previewList.hwnd, LVM_GETBKCOLOR, 0, 0)), GetSysColor(COLOR_HIGHLIGHT));
  // The setting is put back before the second message, which makes the list return to its earlier
  // grey.
  EditorSettings().previewColor = saved;
  SendMessageA(frame(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(f.previewList.hwnd, LVM_GETBKCOLOR, 0, 0)), 0x787878u);
}

TEST_F(Notify, RightClickShowsTheSchemesMenuWithoutSelecting) {
  HWND tree = Frame().schemesTree.hwnd;
  SendMessageA(frame(), WM_COMMAND, IDM_VIEW_SCHEMES, 0);
  Pump();
  RECT item{};
  // TVM_GETITEMRECT reads the item handle from the first bytes of the same RECT it then fills with
  // the result.
  std::memcpy(&item, &weave_, sizeof weave_);
  ASSERT_TRUE(SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&item)));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  // Cleared before the timer starts, because the callback keeps the first handle it finds and
  // counts its ticks from here.
  g_shownPopup = nullptr;
  g_menuTicks = 0;
  SetForegroundWindow(frame());
  // Set before the clicks: the button-up call does not return while the menu is open, so only a
  // timer run by the menu's own message loop can close it.
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, WatchContextMenu);
  SendMessageA(tree, WM_RBUTTONDOWN, MK_RBUTTON, at);
  EXPECT_EQ(GetCapture(), tree);
  SendMessageA(tree, WM_RBUTTONUP, 0, at);  // the menu's loop runs here until the timer ends it
  KillTimer(nullptr, timer);
  EXPECT_EQ(g_shownPopup, GetSubMenu(Frame().hMenu, 2)) << "the frame's Schemes popup";
  EXPECT_EQ(Selected(tree), blue_) << "a right click selects nothing";
  EXPECT_EQ(GetCapture(), nullptr);
}
