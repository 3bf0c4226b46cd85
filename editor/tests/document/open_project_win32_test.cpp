// Opening a project in the editor: the trees, the title and status bar, the
// first scheme and command selected, the Schemes menu, the save question,
// and project and script files that are damaged or missing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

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

using Open = ProjectTest;

TEST_F(Open, ShowsTheProjectInEveryPane) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  WriteSchemeFileText(dir.File("B.bvs"), dir.File("strip.bmp"), {{101, {1, 2, 3, 4}}});
  // "2 = B.bvs" comes first: B is the current scheme, first in the tree and in the output.
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "2 = B.bvs\r\nno equals sign\r\n1 = A.bvs\r\n");
  OpenProject(p.projectFile);
  const FrameState& f = Frame();
  const DocumentState& d = Document();

  EXPECT_EQ(DumpTree(f.schemesTree.hwnd), "Schemes 0\n  B.bvs 2\n  A.bvs 1\n");
  EXPECT_EQ(SelectedText(f.schemesTree.hwnd), "B.bvs");
  EXPECT_EQ(d.project.currentNumber, 2u);
  EXPECT_EQ(d.project.currentSchemePath, "B.bvs");
  EXPECT_LT(d.outputText.find("B BVSCHEME"), d.outputText.find("A BVSCHEME"));
  EXPECT_EQ(WindowText(f.hwndOutput), d.outputText);

  EXPECT_EQ(DumpTree(f.itemsTree.hwnd),
            "Menu Items 0\n  IDR_MAIN 16777215\n    File 16777215\n      Open 101\n      Exit 102\n"
            "    About 200\n  IDR_CONTEXT 16777215\n    Context 300\n      Open again 101\n      More 400\n"
            "        Deep 401\n");
  // The first command of the first popup of the first menu is current, with B's images.
  EXPECT_EQ(SelectedText(f.itemsTree.hwnd), "Open");
  EXPECT_EQ(d.currentItem.commandId, 101u);
  EXPECT_EQ(d.currentItem.fValid, -1);
  EXPECT_EQ(d.currentItem.images, 0x04030201u);
  EXPECT_EQ(d.currentItem.state, 0);
  EXPECT_EQ(d.currentItem.szText, "Open");

  EXPECT_EQ(WindowText(f.hwndFrame), "Brisvel - P.bvp");
  char status[MAX_PATH] = "";
  SendMessageA(f.hwndStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status));
  EXPECT_EQ(std::string(status), p.projectFile);
  // The strip of the current scheme is on the Bitmaps toolbar.
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  EXPECT_EQ(Strip().lastImageCmd, 3023);
  EXPECT_FALSE(MenuGrayed(IDM_ADD_SCHEME));
  EXPECT_FALSE(MenuGrayed(IDM_CHANGE_SCHEME_BITMAP));
  EXPECT_FALSE(MenuGrayed(IDM_REMOVE_SCHEME));
  EXPECT_FALSE(d.project.modified);
  // Commands that need a loaded tree and a selected item are enabled.
  EXPECT_FALSE(MenuGrayed(IDM_REMOVE_ALL_BITMAPS));
  EXPECT_FALSE(MenuGrayed(IDM_REMOVE_ALL_STATES));
}

// A project whose files name their neighbours without a folder (as the demo
// project does) opens the same whatever the current folder is: from the
// command line, a drop or the Open command.
TEST_F(Open, NamesWithoutAFolderMeanFilesInTheProjectFolder) {
  TempDir dir;
  TempDir elsewhere;
  WriteText(dir.File("app.rc"), kTestScript);
  WriteText(dir.File("strip.bmp"), TestStrip(5));
  WriteSchemeFileText(dir.File("A.bvs"), "strip.bmp");
  WriteText(dir.File("P.bvp"), "[Input]\r\nResource=app.rc\r\n[Output]\r\nResource=PBV.rc\r\n[Schemes]\r\n1=A.bvs\r\n");
  const CurrentFolderKept kept;
  ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.Dir().c_str()));
  OpenProject(dir.File("P.bvp"));
  const FrameState& f = Frame();
  EXPECT_EQ(SelectedText(f.itemsTree.hwnd), "Open");
  EXPECT_EQ(SendMessageA(f.hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 6);  // the no-image button and five images
  EXPECT_EQ(Strip().lastImageCmd, 3005);
}

TEST_F(Open, SelectingItemsMakesThemCurrent) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  OpenProject(p.projectFile);
  const HWND tree = Frame().itemsTree.hwnd;
  const CurrentItem& item = Document().currentItem;
  const HTREEITEM root = TreeView_GetRoot(tree);
  const HTREEITEM menu = TreeView_GetChild(tree, root);
  const HTREEITEM file = TreeView_GetChild(tree, menu);
  const HTREEITEM about = TreeView_GetNextSibling(tree, file);
  // The root, a menu header, a popup without an id and a command on the menu bar take no images.
  for (HTREEITEM node : {root, menu, file, about}) {
    TreeView_SelectItem(tree, node);
    EXPECT_EQ(item.commandId, 0u);
    EXPECT_EQ(item.fValid, 0);
    EXPECT_EQ(item.szText, "");
  }
  // A MENUEX popup with an id inside a popup does.
  const HTREEITEM context = TreeView_GetChild(tree, TreeView_GetNextSibling(tree, menu));
  const HTREEITEM more = TreeView_GetNextSibling(tree, TreeView_GetChild(tree, context));
  TreeView_SelectItem(tree, more);
  EXPECT_EQ(item.commandId, 400u);
  EXPECT_EQ(item.fValid, -1);
  EXPECT_EQ(item.szText, "More");
}

TEST_F(Open, SaveQuestionAroundOpening) {
  TempDir first, second;
  WriteSchemeFileText(first.File("A.bvs"), first.File("strip.bmp"));
  WriteSchemeFileText(second.File("B.bvs"), second.File("strip.bmp"));
  const ProjectFolder a = MakeProjectFolder(first.Dir(), "1=A.bvs\r\n");
  const ProjectFolder b = MakeProjectFolder(second.Dir(), "1=B.bvs\r\n");
  OpenProject(a.projectFile);
  DocumentState& d = Document();
  const std::string before = ReadText(first.File("A.bvs"));

  // Cancel: nothing changes.
  d.project.modified = true;
  ui.AnswerMessage(IDCANCEL);
  OpenProject(b.projectFile);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The project file has been changed.\n\rDo you want to save the changes?");
  EXPECT_EQ(ui.messages[0].caption, "Brisvel");
  EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(ui.messages[0].owner, frame());
  EXPECT_EQ(d.project.projectPath, a.projectFile);
  EXPECT_TRUE(d.project.modified);

  // No: the other project opens, the changes are dropped.
  ui.AnswerMessage(IDNO);
  OpenProject(b.projectFile);
  EXPECT_EQ(d.project.projectPath, b.projectFile);
  EXPECT_FALSE(d.project.modified);
  EXPECT_EQ(ReadText(first.File("A.bvs")), before);

  // Yes: saved first (the output script appears), then opened.
  d.project.modified = true;
  ui.AnswerMessage(IDYES);
  OpenProject(a.projectFile);
  EXPECT_TRUE(IsFile(second.File("PBV.rc")));
  EXPECT_EQ(d.project.projectPath, a.projectFile);
}

TEST_F(Open, DamagedInputGivesItsMessage) {
  TempDir dir;
  WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
  DocumentState& d = Document();
  ui.AlwaysAnswer("Program Error", IDOK);

  // A script without menus: the warning, and an empty tree without even its root.
  ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n", "STRINGTABLE BEGIN 1 \"x\" END\r\n");
  ui.AnswerMessage(IDOK);
  OpenProject(p.projectFile);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "There are no menu definitions in input resource file!");
  EXPECT_EQ(ui.messages.back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(TreeView_GetCount(Frame().itemsTree.hwnd), 0u);
  EXPECT_TRUE(MenuGrayed(IDM_REMOVE_ALL_BITMAPS));

  // A binary script: no menus either.
  std::string binary(4096, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 131 + 7);
  p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n", binary);
  ui.AnswerMessage(IDOK);
  OpenProject(p.projectFile);
  EXPECT_EQ(ui.messages.back().text, "There are no menu definitions in input resource file!");

  // A missing script: named and offered to be located; No leaves an empty tree.
  p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  DeleteFileA(dir.File("app.rc").c_str());
  const std::size_t asked = ui.messages.size();
  ui.AnswerMessage(IDNO);
  OpenProject(p.projectFile);
  ASSERT_EQ(ui.messages.size(), asked + 1);
  EXPECT_EQ(ui.messages.back().text, "The input resource script\n" + dir.File("app.rc") +
                                         "\ncannot be found: the Menu Items tree stays empty.\nDo you want to locate it?");
  EXPECT_EQ(TreeView_GetCount(Frame().itemsTree.hwnd), 0u);
  EXPECT_EQ(d.project.projectPath, p.projectFile);

  // A project file without scheme lines is refused; the open project stays.
  WriteText(dir.File("Empty.bvp"), "[Input]\r\nResource=app.rc\r\n[Schemes]\r\nno equals\r\n");
  OpenProject(dir.File("Empty.bvp"));
  EXPECT_EQ(ui.messages.back().caption, "Program Error");
  EXPECT_NE(ui.messages.back().text.find("Empty.bvp"), std::string::npos);
  EXPECT_EQ(d.project.projectPath, p.projectFile);
  EXPECT_EQ(DumpTree(Frame().schemesTree.hwnd), "Schemes 0\n  A.bvs 1\n");
}

TEST_F(Open, ManySchemesAndOddSchemeLines) {
  TempDir dir;
  std::string section;
  for (int n = 1; n <= 300; ++n) section += std::to_string(n) + "=S" + std::to_string(n) + ".bvs\r\n";
  section += "301=" + dir.Dir() + "\r\n";  // a folder, not a file
  WriteSchemeFileText(dir.File("S1.bvs"), dir.File("strip.bmp"));
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), section);
  OpenProject(p.projectFile);
  const HWND tree = Frame().schemesTree.hwnd;
  EXPECT_EQ(TreeView_GetCount(tree), 302u);
  EXPECT_EQ(Document().project.schemes.size(), 301u);
  EXPECT_EQ(Document().project.currentNumber, 1u);
  // 299 of the 301 schemes have no file: the output holds a block for each all the same.
  std::size_t blocks = 0;
  for (std::size_t at = 0; (at = Document().outputText.find("BVSCHEME", at)) != std::string::npos; ++at) ++blocks;
  EXPECT_EQ(blocks, 301u);
  // The Output pane holds the whole text, far beyond an edit control's usual limit.
  EXPECT_GT(Document().outputText.size(), 65536u);
  EXPECT_EQ(WindowText(Frame().hwndOutput), Document().outputText);
  // Selecting the folder line applies it without harm; saving into it is refused.
  ui.AnswerMessage(IDOK);  // the scheme "file" cannot be read, and gives no strip
  HTREEITEM last = TreeView_GetChild(tree, TreeView_GetRoot(tree));
  while (TreeView_GetNextSibling(tree, last)) last = TreeView_GetNextSibling(tree, last);
  TreeView_SelectItem(tree, last);
  EXPECT_EQ(Document().project.currentNumber, 301u);
  EXPECT_EQ(ui.messages.back().text.find("The scheme file\n" + dir.Dir() + "\ncannot be read"), 0u)
      << ui.messages.back().text;
  ui.AnswerMessage(IDOK);
  Document().project.modified = true;
  UpdateCommandStates();
  SendMessageA(frame(), WM_COMMAND, IDM_SAVE_PROJECT, 0);
  EXPECT_EQ(ui.messages.back().caption, "Program Error");
  EXPECT_NE(ui.messages.back().text.find("is not a Brisvel scheme file"), std::string::npos);
  EXPECT_TRUE(Document().project.modified);
  Document().project.modified = false;
}

TEST_F(Open, SchemeFileWithAbsurdValues) {
  TempDir dir;
  // A header claiming 4 billion items, style 99 and fill 1234; two items really there.
  IniDocument doc;
  const unsigned char header[12] = {0xFF, 0xFF, 0xFF, 0xFF, 99, 0, 0, 0, 0xD2, 0x04, 0, 0};
  const SchemeItem items[2] = {{101, {1, 2, 3, 255}}, {0xFFFFFFFF, {9, 9, 9, 9}}};
  doc.WriteStruct("Data", "Headers", header, sizeof header);
  doc.WriteStruct("Data", "Items", items, sizeof items);
  doc.WriteString("Data", "Bitmaps", dir.File("strip.bmp"));
  doc.WriteString("Data", "Brushes", "not a struct");
  WriteText(dir.File("A.bvs"), doc.Text());
  const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  ui.AnswerMessage(IDOK);
  OpenProject(p.projectFile);
  // What was replaced is told, value by value.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.find("The scheme file\n" + dir.File("A.bvs") + "\nholds damaged values:\n"), 0u);
  EXPECT_NE(ui.messages[0].text.find("\"Brushes\" (colours): character 1 is no hexadecimal digit"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("it counts 4294967295 items"), std::string::npos);
  const Scheme& scheme = Document().scheme.current;
  EXPECT_EQ(scheme.items.size(), 2u);
  EXPECT_EQ(scheme.header.itemCount, 2u);
  EXPECT_EQ(Document().currentItem.images, 0xFF030201u);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  EXPECT_EQ(Document().outputText.find("A BVSCHEME"), 0u);
}

HDROP DropOf(const std::string& file) {
  const std::string names = file + '\0' + '\0';
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size());
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(Open, TheOpenCommandAndADroppedFileOpenTheProject) {
  TempDir first, second;
  WriteSchemeFileText(first.File("A.bvs"), first.File("strip.bmp"));
  WriteSchemeFileText(second.File("B.bvs"), second.File("strip.bmp"));
  const ProjectFolder a = MakeProjectFolder(first.Dir(), "1=A.bvs\r\n");
  const ProjectFolder b = MakeProjectFolder(second.Dir(), "1=B.bvs\r\n");
  ui.AnswerOpenFile(a.projectFile);
  SendMessageA(frame(), WM_COMMAND, IDM_OPEN_PROJECT, 0);
  EXPECT_EQ(ui.openFileTitles.back(), "Open Project");
  EXPECT_EQ(Document().project.projectPath, a.projectFile);
  EXPECT_EQ(Frame().projectOpened, 1u);
  EXPECT_EQ(WindowText(frame()), "Brisvel - P.bvp");
  SendMessageA(frame(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(b.projectFile)), 0);
  EXPECT_EQ(Document().project.projectPath, b.projectFile);
  EXPECT_EQ(DumpTree(Frame().schemesTree.hwnd), "Schemes 0\n  B.bvs 1\n");
  EXPECT_EQ(Document().currentItem.commandId, 101u);
}

TEST(OpenFromCommandLine, AQuotedPathWithBlanksOpensTheProject) {
  RUN_IN_FRESH_PROCESS();
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  TempDir parent;
  const std::string folder = parent.File("My Work");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  WriteSchemeFileText(folder + "\\A.bvs", folder + "\\strip.bmp");
  const ProjectFolder p = MakeProjectFolder(folder + "\\", "1=A.bvs\r\n");
  const std::string commandLine = "\"C:\\Brisvel\\Brisvel.exe\" \"" + p.projectFile + "\"";
  HWND frame = StartEditor(settings.Dir(), commandLine.c_str());
  ASSERT_TRUE(IsWindow(frame));
  EXPECT_EQ(Document().project.projectPath, p.projectFile);
  EXPECT_EQ(WindowText(frame), "Brisvel - P.bvp");
  EXPECT_EQ(Document().currentItem.commandId, 101u);
  EXPECT_EQ(SendMessageA(Frame().hwndBitmaps, TB_BUTTONCOUNT, 0, 0), 24);
  DestroyWindow(frame);
  for (const char* name : {"A.bvs", "P.bvp", "app.rc", "strip.bmp", "PBV.rc"}) DeleteFileA((folder + "\\" + name).c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace editor_test
