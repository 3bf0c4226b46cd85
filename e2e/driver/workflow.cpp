#include "workflow.h"

#include <cstdio>

#include "editor_session.h"
#include "popup_look.h"
#include "screen_shot.h"
#include "strip_images.h"
#include "user_input.h"

namespace e2e {
namespace {

struct PaneEntry {
  const char* caption;
  char mnemonic;  // of its View item
};

// The View menu's items in their order, with their mnemonics.
const PaneEntry kPanes[] = {{"Bitmaps", 'B'}, {"Menu Items", 'M'}, {"Settings", 'S'},
                            {"Preview", 'P'}, {"Output", 'O'},     {"Schemes", 'H'}};

// The editor's own popups are drawn by Bvrun from its built-in scheme: item
// rows 22 pixels high, the highlighted one a horizontal gradient from the
// active caption colour to the gradient active caption colour.
void CheckDrawnByBuiltInScheme(Steps& steps, const ScreenShot& shot, HWND popup, const char* what) {
  const RECT r = ScreenRect(popup);
  const HighlightedRow row = FindHighlightedRow(shot, r, GetSysColor(COLOR_MENU));
  steps.Require(row.found, std::string(what) + ": a highlighted item");
  const int height = row.rect.bottom - row.rect.top;
  steps.Check(height == 22, std::string(what) + ": the highlighted item is 22 pixels high (" + std::to_string(height) + ")");
  const int mid = (row.rect.top + row.rect.bottom) / 2;
  const COLORREF left = shot.At(row.rect.left + 1, mid), right = shot.At(row.rect.right - 2, mid);
  steps.Check(Near(left, GetSysColor(COLOR_ACTIVECAPTION), 24),
              std::string(what) + ": the highlight starts in the active caption colour (" + ColorText(left) + ")");
  steps.Check(Near(right, GetSysColor(COLOR_GRADIENTACTIVECAPTION), 24),
              std::string(what) + ": and ends in the gradient caption colour (" + ColorText(right) + ")");
}

void StartFromEmptySettings(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  steps.Begin("start with an empty settings file");
  editor.Start(paths.editor, "");
  steps.Check(IsZoomed(editor.frame()) != FALSE, "the frame opens maximised");
  steps.Check(TextOf(editor.frame()) == "Brisvel", "its title is \"Brisvel\"");
  for (const PaneEntry& pane : kPanes) {
    steps.Check(editor.Dock(pane.caption) != nullptr, std::string("the pane \"") + pane.caption + "\" exists");
    steps.Check(!editor.PaneShown(pane.caption), std::string("and starts hidden: ") + pane.caption);
  }
  ScreenShot::Take().Save(editor.Shot("01_started.bmp"));
}

void ShowPanesFromViewMenu(EditorSession& editor, Steps& steps) {
  steps.Begin("show the six panes from the View menu");
  bool first = true;
  for (const PaneEntry& pane : kPanes) {
    HWND popup = editor.OpenMenu('V');
    steps.Require(popup != nullptr, "Alt+V opens the View menu");
    if (first) {
      const ScreenShot shot = ScreenShot::Take();
      shot.Save(editor.Shot("02_view_menu.bmp"));
      CheckDrawnByBuiltInScheme(steps, shot, popup, "the View menu");
      first = false;
    }
    PressKey(static_cast<WORD>(pane.mnemonic));
    steps.Check(WaitUntil([&] { return editor.PaneShown(pane.caption); }, 3000),
                std::string("its item shows the pane \"") + pane.caption + "\"");
  }
  Settle(400);
  ScreenShot::Take().Save(editor.Shot("03_panes_shown.bmp"));
}

// Once their panes show, the View items are checked, and the built-in scheme
// gives a checked View item image 17 of the editor's menu strip (bitmap 105)
// where the platform would draw its check mark.
void CheckViewItemsShowTheirImage(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  steps.Begin("the View menu shows the checked items with the built-in scheme's image");
  Strip menuImages;
  steps.Require(menuImages.LoadResource(paths.editor, 105), "the editor's menu strip (bitmap 105) is readable");
  HWND popup = editor.OpenMenu('V');
  steps.Require(popup != nullptr, "Alt+V opens the View menu");
  const ScreenShot shot = ScreenShot::Take();
  shot.Save(editor.Shot("04_view_menu_checked.bmp"));
  CheckDrawnByBuiltInScheme(steps, shot, popup, "the View menu");
  const HighlightedRow row = FindHighlightedRow(shot, ScreenRect(popup), GetSysColor(COLOR_MENU));
  if (row.found) {
    for (int k = 0; k < 6; ++k) {
      const POINT at{row.rect.left + 3, row.rect.top + 3 + 22 * k};
      const Strip::Match m = menuImages.Compare(17, shot, at);
      steps.Check(m.Good(), std::string("\"") + kPanes[k].caption + "\" shows image 17 at its left (" + m.Text() + ")");
    }
  }
  PressKey(VK_ESCAPE);
  PressKey(VK_ESCAPE);
  steps.Check(WaitUntil([&] { return editor.OpenPopup() == nullptr; }, 2000), "Escape closes the menu");
}

}  // namespace

void RunEditorWorkflow(const WorkflowPaths& paths, Steps& steps) {
  EditorSession editor(steps, paths.shots);
  StartFromEmptySettings(editor, paths, steps);
  ShowPanesFromViewMenu(editor, steps);
  CheckViewItemsShowTheirImage(editor, paths, steps);

  steps.Begin("close the editor");
  Chord({VK_MENU}, VK_F4);
  const int code = editor.program().WaitForExit(10000);
  steps.Check(code == 0, "Alt+F4 ends the program with exit code 0 (" + std::to_string(code) + ")");
}

}  // namespace e2e
