/*
 * Drives the editor through one whole session with real input, from a start without settings to a
 * saved project, and checks after each stage what the windows report and what the screen shows.
 * RunEditorWorkflow hands one EditorSession through the stages in a fixed order, and each stage
 * builds on the panes, project and choices left by those before it. Pixels are judged on a
 * ScreenShot against system colours and Strip images, mostly after waiting for the window to catch
 * up. The Preview's final look is also written to a file, for the check of the demo application.
 */
#include "workflow.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "editor_session.h"
#include "popup_look.h"
#include "remote_control.h"
#include "screen_shot.h"
#include "strip_images.h"
#include "user_input.h"

namespace e2e {
namespace {

// The caption finds the pane's dock window. The mnemonic is sent as a virtual key code, which for
// a letter equals its capital, so it has to be an upper-case letter.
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
  // The menu colour serves as background, so the popup must have an item highlighted already.
  // Opening it by keyboard sees to that, as the platform then selects the first item.
  const HighlightedRow row = FindHighlightedRow(shot, r, GetSysColor(COLOR_MENU));
  steps.Require(row.found, std::string(what) + ": a highlighted item");
  const int height = row.rect.bottom - row.rect.top;
  steps.Check(height == 22, std::string(what) + ": the highlighted item is 22 pixels high (" + std::to_string(height) + ")");
  const int mid = (row.rect.top + row.rect.bottom) / 2;
  // Both samples lie one pixel inside the row's ends. The right edge is exclusive, so right - 1 is
  // the last pixel and right - 2 the one before it.
  const COLORREF left = shot.At(row.rect.left + 1, mid), right = shot.At(row.rect.right - 2, mid);
  steps.Check(Near(left, GetSysColor(COLOR_ACTIVECAPTION), 24),
              std::string(what) + ": the highlight starts in the active caption colour (" + ColorText(left) + ")");
  steps.Check(Near(right, GetSysColor(COLOR_GRADIENTACTIVECAPTION), 24),
              std::string(what) + ": and ends in the gradient caption colour (" + ColorText(right) + ")");
}

// The settings file lives beside the program.
std::string SettingsFileOf(const std::string& program) {
  // Keeps the path up to and including the last backslash: C:\ed\Brisvel.exe gives
  // C:\ed\Brisvel.ini.
  return program.substr(0, program.find_last_of('\\') + 1) + "Brisvel.ini";
}

// The session needs a program folder without a settings file, and nothing here deletes one. Since
// SaveAndClose expects the editor to have written it, a second run in the same folder stops at the
// first requirement until the file is removed.
void StartFromEmptySettings(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  steps.Begin("start with an empty settings file");
  const std::string settings = SettingsFileOf(paths.editor);
  steps.Require(GetFileAttributesA(settings.c_str()) == INVALID_FILE_ATTRIBUTES,
                "no settings file beside the program yet (" + settings + ")");
  editor.Start(paths.editor, "");
  steps.Check(IsZoomed(editor.frame()) != FALSE, "the frame opens maximised");
  steps.Check(TextOf(editor.frame()) == "Brisvel", "its title is \"Brisvel\"");
  for (const PaneEntry& pane : kPanes) {
    // Existence and visibility are checked apart: a hidden pane must already have its dock window,
    // which later stages look up by caption.
    steps.Check(editor.Dock(pane.caption) != nullptr, std::string("the pane \"") + pane.caption + "\" exists");
    steps.Check(!editor.PaneShown(pane.caption), std::string("and starts hidden: ") + pane.caption);
  }
  ScreenShot::Take().Save(editor.Shot("01_started.bmp"));
}

// Opens the menu anew for each pane, since choosing an item closes it. All panes have to be hidden
// at this point, because the stage waits for each one to appear.
void ShowPanesFromViewMenu(EditorSession& editor, Steps& steps) {
  steps.Begin("show the six panes from the View menu");
  bool first = true;
  for (const PaneEntry& pane : kPanes) {
    HWND popup = editor.OpenMenu('V');
    steps.Require(popup != nullptr, "Alt+V opens the View menu");
    // The popup's look is checked on the first opening only, before any pane has been shown.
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
  // This strip comes from the editor's own resources. It is not the project's strip, which
  // RunEditorWorkflow loads from a file and which the Preview is compared with.
  steps.Require(menuImages.LoadResource(paths.editor, 105), "the editor's menu strip (bitmap 105) is readable");
  HWND popup = editor.OpenMenu('V');
  steps.Require(popup != nullptr, "Alt+V opens the View menu");
  const ScreenShot shot = ScreenShot::Take();
  shot.Save(editor.Shot("04_view_menu_checked.bmp"));
  CheckDrawnByBuiltInScheme(steps, shot, popup, "the View menu");
  // The highlighted row is taken as the first menu item, and the places of the other rows are
  // counted from it. If another item were highlighted, all the comparisons below would be shifted.
  const HighlightedRow row = FindHighlightedRow(shot, ScreenRect(popup), GetSysColor(COLOR_MENU));
  if (row.found) {
    for (int k = 0; k < 6; ++k) {
      // A 16-pixel image in a 22-pixel row leaves 3 pixels above and below. For the third item, k
      // = 2, the image starts 3 + 44 = 47 pixels below the top of the first row.
      const POINT at{row.rect.left + 3, row.rect.top + 3 + 22 * k};
      const Strip::Match m = menuImages.Compare(17, shot, at);
      steps.Check(m.Good(), std::string("\"") + kPanes[k].caption + "\" shows image 17 at its left (" + m.Text() + ")");
    }
  }
  // The first Escape closes the popup but leaves the menu bar active; the second leaves the menu
  // bar too, so that later keys reach the program again.
  PressKey(VK_ESCAPE);
  PressKey(VK_ESCAPE);
  steps.Check(WaitUntil([&] { return editor.OpenPopup() == nullptr; }, 2000), "Escape closes the menu");
}

// A docked pane's caption runs along the top of its dock window, above the
// content window; the close box sits at the caption's right end.
POINT OnDockedCaption(HWND dock, HWND content) {
  // The caption's height is the gap between the dock window's top and the content's top. With tops
  // at 100 and 118 the point lies at y = 109, and 60 pixels in from the left keeps it away from
  // the close box on a pane of ordinary width.
  const RECT d = ScreenRect(dock), c = ScreenRect(content);
  return POINT{d.left + 60, (d.top + c.top) / 2};
}

// Takes the box's centre to be half a caption height plus 3 pixels from the right edge. With an
// 18-pixel caption and a right edge at 400, x is 400 - 9 - 3 = 388.
POINT OnCloseBox(HWND dock, HWND content) {
  const RECT d = ScreenRect(dock), c = ScreenRect(content);
  return POINT{d.right - (c.top - d.top) / 2 - 3, (d.top + c.top) / 2};
}

// Bvrun and Panelry both subclass the frame: after a pane was floated, docked
// again and closed, the frame's menus are still drawn by the built-in scheme.
void DockFloatAndClosePanes(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  // Needs the Output pane docked and visible, as ShowPanesFromViewMenu left it, and leaves it
  // visible again for the stages that follow.
  steps.Begin("float, dock and close a pane; the View menu still drawn by the built-in scheme");
  HWND dock = editor.Dock("Output");
  HWND content = dock ? FindDescendant(dock, "KZ_OUTPUTCLASS") : nullptr;
  steps.Require(dock && content, "the Output pane and its text are found");
  const RECT mdi = ScreenRect(FindDescendant(editor.frame(), "MDIClient"));
  Drag(OnDockedCaption(dock, content), CentreOf(mdi));
  // The dock window's parent tells the two states apart: the frame while docked, something else
  // while floating. The same window handle is followed all the way through.
  steps.Check(WaitUntil([&] { return GetParent(dock) != editor.frame() && IsWindowVisible(dock); }, 3000),
              "dragging its caption into the middle floats the Output pane");
  ScreenShot::Take().Save(editor.Shot("04a_output_floating.bmp"));
  const RECT floating = ScreenRect(dock);
  // A floating pane has a system caption, so its middle is found from system metrics instead of
  // the content's position. With a 4-pixel frame and an 18-pixel small caption it lies 13 pixels
  // below the window's top.
  const int captionY = floating.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSMCAPTION) / 2;
  DoubleClick(POINT{(floating.left + floating.right) / 2, captionY});
  steps.Check(WaitUntil([&] { return GetParent(dock) == editor.frame(); }, 3000),
              "double-clicking the floating caption docks it again");
  Settle(300);
  // The content's position is read afresh here, after the pane has been docked and has had time to
  // lay itself out.
  Click(OnCloseBox(dock, content));
  steps.Check(WaitUntil([&] { return !IsWindowVisible(dock); }, 3000), "its close box closes it");

  Strip menuImages;
  steps.Require(menuImages.LoadResource(paths.editor, 105), "the editor's menu strip is readable");
  HWND popup = editor.OpenMenu('V');
  steps.Require(popup != nullptr, "Alt+V opens the View menu");
  const ScreenShot shot = ScreenShot::Take();
  shot.Save(editor.Shot("04b_view_menu_after_docking.bmp"));
  CheckDrawnByBuiltInScheme(steps, shot, popup, "the View menu");
  const HighlightedRow row = FindHighlightedRow(shot, ScreenRect(popup), GetSysColor(COLOR_MENU));
  if (row.found) {
    for (int k = 0; k < 6; ++k) {
      const Strip::Match m = menuImages.Compare(17, shot, POINT{row.rect.left + 3, row.rect.top + 3 + 22 * k});
      // Output was just closed, so its row must not match image 17. The five other rows must still
      // match, which shows that the rows are where the comparison looks for them.
      const bool closed = std::string(kPanes[k].caption) == "Output";
      steps.Check(closed ? !m.Good() : m.Good(), std::string("\"") + kPanes[k].caption +
                                                     (closed ? "\" is unchecked: no image (" : "\" shows image 17 (") +
                                                     m.Text() + ")");
    }
  }
  // The View menu is still open from the check above, so the mnemonic alone chooses the item.
  PressKey('O');  // shows Output again
  steps.Check(WaitUntil([&] { return IsWindowVisible(dock); }, 3000), "View, Output shows the pane again");
  Settle(300);
}

// Also gives the expected title, the scheme file and the output script, BlueBV.rc. SaveAndClose
// and some messages spell out "Blue" themselves, so a new name has to be changed there too.
constexpr char kProjectName[] = "Blue";
// The two image numbers must differ, or the second drop could not be told from the first, and the
// strip must contain both.
constexpr int kImageForItem = 1;  // strip image dropped on the menu item: all four states
constexpr int kImageForState = 2; // strip image dropped on the Preview's second row
constexpr COLORREF kSelection2 = RGB(250, 160, 40);  // "Menu Sel 2" chosen in the colour dialog

// Fills the dialog's four fields by control id and then compares the panes with the script and
// strip. It turns the empty editor into one with an open project, without which no later stage can
// work.
void NewProject(EditorSession& editor, const WorkflowPaths& paths, Steps& steps, const Strip& strip) {
  steps.Begin("New Project (Ctrl+N) on the example script with a strip");
  Chord({VK_CONTROL}, 'N');
  HWND dialog = editor.WaitForDialog("New Project");
  steps.Require(dialog != nullptr, "Ctrl+N shows the New Project dialog");
  editor.TypeInto(dialog, 2002, kProjectName);
  editor.TypeInto(dialog, 2003, paths.projectFolder);
  editor.TypeInto(dialog, 2007, paths.inputScript);
  editor.TypeInto(dialog, 2010, paths.strip);
  steps.Check(IsWindowEnabled(FindControl(dialog, 2013)) != FALSE, "OK is enabled with all four fields filled");
  editor.ClickControl(dialog, 2013);
  steps.Require(WaitUntil([&] { return !IsWindow(dialog); }, 10000), "OK closes the dialog");
  const std::string title = std::string("Brisvel - ") + kProjectName + ".bvp";
  steps.Check(WaitUntil([&] { return TextOf(editor.frame()) == title; }, 5000), "the title becomes \"" + title + "\"");
  // The title can change before the panes are filled, so the program gets time to settle before
  // their contents are counted.
  editor.program().WaitIdle(3000);
  Settle(500);

  HWND tree = editor.Pane("Menu Items", "SysTreeView32");
  HWND bitmaps = editor.Pane("Bitmaps", "ToolbarWindow32");
  HWND schemes = editor.Pane("Schemes", "SysTreeView32");
  steps.Require(tree && bitmaps && schemes, "the Menu Items, Bitmaps and Schemes panes are found");
  // This message carries no pointer, so it can be sent straight to another process; reading an
  // item's text or rectangle takes the helpers of remote_control.h.
  const auto count = SendMessageA(tree, TVM_GETCOUNT, 0, 0);
  steps.Check(count > 20, "the Menu Items tree holds the script's menus (" + std::to_string(count) + " nodes)");
  const auto buttons = SendMessageA(bitmaps, TB_BUTTONCOUNT, 0, 0);
  // The button without an image adds one to the strip's count. A strip 320 pixels wide holds 20
  // images, so 21 buttons are expected.
  steps.Check(buttons == 1 + strip.count(), "the Bitmaps pane shows the no-image button and the strip's " +
                                                std::to_string(strip.count()) + " images (" + std::to_string(buttons) +
                                                " buttons)");
  steps.Check(FindTreeItem(schemes, std::string(kProjectName) + ".bvs") != nullptr, "the Schemes tree lists Blue.bvs");
  ScreenShot::Take().Save(editor.Shot("05_new_project.bmp"));
}

// Tries the text with its mnemonic mark first, then without. The search matches a prefix and
// returns the first hit, so New of the File menu must come before any other item whose text begins
// that way.
HTREEITEM NewItem(HWND tree) {
  HTREEITEM item = FindTreeItem(tree, "&New");
  return item ? item : FindTreeItem(tree, "New");
}

// The button of image n has the command id 3000 + n, and 3000 itself is the no-image button. The
// picked button stays checked until the image is dropped, so callers must click their target next.
void PickStripImage(EditorSession& editor, Steps& steps, int n) {
  HWND bitmaps = editor.Pane("Bitmaps", "ToolbarWindow32");
  const RECT r = ToolbarButtonRect(bitmaps, 3000 + n);
  // An empty rectangle means that the toolbar has no such button; clicking its centre would hit
  // something else.
  steps.Require(r.right > r.left, "strip image " + std::to_string(n) + " has a button");
  Click(ToScreen(bitmaps, CentreOf(r)));
  steps.Check(WaitUntil([&] { return ToolbarButtonChecked(bitmaps, 3000 + n); }, 3000), "clicking it picks strip image " + std::to_string(n));
}

// Where the Preview's sample `row` shows strip image n: searched for in the
// row's icon. The top left of the image on the screen, or {-1, -1}.
POINT FindImageInPreview(const ScreenShot& shot, HWND preview, int row, const Strip& strip, int n) {
  // The item's rectangle is in client coordinates while the screenshot uses screen coordinates, so
  // both corners are converted before the search.
  const RECT icon = ListItemRect(preview, row, LVIR_ICON);
  const POINT topLeft = ToScreen(preview, POINT{icon.left, icon.top});
  const POINT bottomRight = ToScreen(preview, POINT{icon.right, icon.bottom});
  // Tries each position at which a whole 16 x 16 image fits. An icon area 22 pixels high gives 7
  // starting rows, 0 to 6. The first position where at least 95 percent of the opaque pixels match
  // wins.
  for (int y = topLeft.y; y + 16 <= bottomRight.y; ++y)
    for (int x = topLeft.x; x + 16 <= bottomRight.x; ++x)
      if (strip.Compare(n, shot, POINT{x, y}).Good()) return POINT{x, y};
  return POINT{-1, -1};
}

// Picking and dropping are two clicks, not a drag: one on the strip button, one on the tree item.
// The second also makes the Preview show that item, which the following stages rely on.
void DropImageOnMenuItem(EditorSession& editor, Steps& steps, const Strip& strip) {
  steps.Begin("pick a strip image and drop it on a menu item");
  HWND tree = editor.Pane("Menu Items", "SysTreeView32");
  HTREEITEM item = NewItem(tree);
  steps.Require(item != nullptr, "the tree shows the item New of the File menu");
  PickStripImage(editor, steps, kImageForItem);
  const RECT r = TreeItemRect(tree, item);
  steps.Require(r.right > r.left, "the item New is on screen");
  Click(ToScreen(tree, CentreOf(r)));
  HWND bitmaps = editor.Pane("Bitmaps", "ToolbarWindow32");
  steps.Check(WaitUntil([&] { return ToolbarButtonChecked(bitmaps, 3000); }, 3000), "the drop ends the pick: the no-image button is checked again");
  HWND preview = editor.Pane("Preview", "SysListView32");
  steps.Require(WaitUntil([&] { return SendMessageA(preview, LVM_GETITEMCOUNT, 0, 0) == 4; }, 3000),
                "the Preview shows the four states of New");
  // The result is not checked: this only gives the last row, index 3, time to be repainted. The
  // verdict comes from the one screenshot taken afterwards, on which all four rows are compared.
  WaitUntil([&] { return FindImageInPreview(ScreenShot::Take(), preview, 3, strip, kImageForItem).x >= 0; }, 3000);
  const ScreenShot shot = ScreenShot::Take();
  shot.Save(editor.Shot("06_image_on_item.bmp"));
  for (int row = 0; row < 4; ++row) {
    const POINT at = FindImageInPreview(shot, preview, row, strip, kImageForItem);
    steps.Check(at.x >= 0, "Preview row " + std::to_string(row + 1) + " shows strip image " + std::to_string(kImageForItem));
  }
}

// Has to follow DropImageOnMenuItem, which put image 1 in all four rows. Only index 1 may change,
// so the other three are compared with the earlier image.
void DropImageOnPreviewRow(EditorSession& editor, Steps& steps, const Strip& strip) {
  steps.Begin("pick another image and drop it on one state row of the Preview");
  PickStripImage(editor, steps, kImageForState);
  HWND preview = editor.Pane("Preview", "SysListView32");
  const RECT icon = ListItemRect(preview, 1, LVIR_ICON);  // "Unchecked (selected)"
  steps.Require(icon.right > icon.left, "the row \"Unchecked (selected)\" is on screen");
  Click(ToScreen(preview, CentreOf(icon)));
  WaitUntil([&] { return FindImageInPreview(ScreenShot::Take(), preview, 1, strip, kImageForState).x >= 0; }, 3000);
  const ScreenShot shot = ScreenShot::Take();
  shot.Save(editor.Shot("07_image_on_state.bmp"));
  steps.Check(FindImageInPreview(shot, preview, 1, strip, kImageForState).x >= 0,
              "row 2 (unchecked, selected) now shows strip image " + std::to_string(kImageForState));
  for (int row : {0, 2, 3})
    steps.Check(FindImageInPreview(shot, preview, row, strip, kImageForItem).x >= 0,
                "row " + std::to_string(row + 1) + " keeps strip image " + std::to_string(kImageForItem));
}

// Looked up anew by control id on each call. The result is null when the dock window or the
// toolbar is not found.
HWND SettingsToolbar(EditorSession& editor, int id) {
  HWND dock = editor.Dock("Settings");
  return dock ? FindControl(dock, id) : nullptr;
}

void ChooseSettingsTab(EditorSession& editor, Steps& steps, int index) {
  HWND dock = editor.Dock("Settings");
  HWND tabs = dock ? FindDescendant(dock, "SysTabControl32") : nullptr;
  steps.Require(tabs != nullptr, "the Settings pane has its tabs");
  Click(ToScreen(tabs, CentreOf(TabItemRect(tabs, index))));
  steps.Check(WaitUntil([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == index; }, 3000), "tab " + std::to_string(index) + " is chosen");
}

// The tab of the page must have been chosen before. The page is required to be visible, because a
// real click aimed at a hidden toolbar would land on whatever window lies there.
void ClickSettingsButton(EditorSession& editor, Steps& steps, int toolbarId, int buttonId) {
  HWND toolbar = SettingsToolbar(editor, toolbarId);
  steps.Require(toolbar != nullptr && IsWindowVisible(toolbar), "the Settings page " + std::to_string(toolbarId) + " shows");
  const RECT r = ToolbarButtonRect(toolbar, buttonId);
  steps.Require(r.right > r.left, "button " + std::to_string(buttonId) + " is on the page");
  Click(ToScreen(toolbar, CentreOf(r)));
}

// Each page is a toolbar of its own: tab 0 goes with 1602, tab 1 with 1603 and tab 2 with 1604.
// Tab and toolbar id have to be changed together.
void ChooseStyleAndGradient(EditorSession& editor, Steps& steps) {
  steps.Begin("choose style 3 and a horizontal gradient");
  ChooseSettingsTab(editor, steps, 0);
  ClickSettingsButton(editor, steps, 1602, 4503);
  steps.Check(WaitUntil([&] { return ToolbarButtonChecked(SettingsToolbar(editor, 1602), 4503); }, 3000),
              "style 3 is checked");
  ChooseSettingsTab(editor, steps, 2);
  ClickSettingsButton(editor, steps, 1604, 4602);
  steps.Check(WaitUntil([&] { return ToolbarButtonChecked(SettingsToolbar(editor, 1604), 4602); }, 3000),
              "\"Horizontal\" is checked");
}

void ChangeColourInColourDialog(EditorSession& editor, Steps& steps) {
  steps.Begin("change \"Menu Sel 2\" through the colour dialog");
  ChooseSettingsTab(editor, steps, 1);
  ClickSettingsButton(editor, steps, 1603, 4007);
  // Huebox's dialog: the platform's colour dialog with its Red, Green and Blue fields.
  HWND dialog = WaitForWindow(
      [&]() -> HWND {
        // Class #32770 is shared by the platform's dialogs, so the control with id 706, the first
        // colour field, marks the right one.
        for (HWND w : editor.program().TopWindows())
          if (ClassOf(w) == "#32770" && FindControl(w, 706)) return w;
        return nullptr;
      },
      5000);
  steps.Require(dialog != nullptr, "the colour dialog opens");
  Settle(300);
  ScreenShot::Take().Save(editor.Shot("08_colour_dialog.bmp"));
  // The colour is typed as three decimal numbers, here 250, 160 and 40, which replace whatever the
  // fields held.
  editor.TypeInto(dialog, 706, std::to_string(GetRValue(kSelection2)));
  editor.TypeInto(dialog, 707, std::to_string(GetGValue(kSelection2)));
  editor.TypeInto(dialog, 708, std::to_string(GetBValue(kSelection2)));
  editor.ClickControl(dialog, IDOK);
  steps.Require(WaitUntil([&] { return !IsWindow(dialog); }, 5000), "OK closes the colour dialog");
  Settle(400);
}

// What the Preview shows for New once style, fill and colour are chosen, as
// the text lines the demo's check compares with.
void RecordPreview(EditorSession& editor, Steps& steps, const Strip& strip, const std::string& factsPath) {
  // Measures the sample rows relative to the images found in them, so that the Preview's place on
  // the screen does not matter. It needs both images and all the settings of the stages before.
  steps.Begin("the Preview shows style 3 with the gradient and the two images");
  HWND preview = editor.Pane("Preview", "SysListView32");
  struct Seen {
    POINT selImage{-1, -1}, image{-1, -1};
    int left = 0, top = 0, right = 0;
    COLORREF columnFrame = 0, selectionFrame = 0, selectionStart = 0, selectionEnd = 0;
  } seen;
  ScreenShot shot;
  // The Preview is rebuilt after the colour dialog closes: looked at until it shows the new colour.
  WaitUntil(
      [&] {
        // All values of one try come from the same screenshot, so they fit together. The last try
        // also stays in shot and seen after a timeout, for the saved picture and the checks.
        shot = ScreenShot::Take();
        seen.selImage = FindImageInPreview(shot, preview, 1, strip, kImageForState);
        seen.image = FindImageInPreview(shot, preview, 0, strip, kImageForItem);
        if (seen.selImage.x < 0 || seen.image.x < 0) return false;
        // The sample's left edge lies 6 pixels left of its image.
        seen.left = seen.selImage.x - 6;
        // With the image found at (506, 203), the sample starts at (500, 200). The points read
        // below are then x = 503, 527 and 528 at y = 211, the middle of a 22-pixel row.
        seen.top = seen.selImage.y - 3;
        seen.columnFrame = shot.At(seen.left + 3, seen.top + 11);
        seen.selectionFrame = shot.At(seen.left + 27, seen.top + 11);
        seen.selectionStart = shot.At(seen.left + 28, seen.top + 11);
        // The selection frame's top line runs to the sample's right edge.
        seen.right = seen.left + 27;
        while (Near(shot.At(seen.right + 1, seen.top), seen.selectionFrame, 8)) ++seen.right;
        // The loop stops with right on the frame's last pixel, so the gradient ends one pixel
        // before it. If the frame runs from 527 to 640, the end colour is read at 639.
        seen.selectionEnd = shot.At(seen.right - 1, seen.top + 11);
        return Near(seen.selectionEnd, kSelection2, 40);
      },
      4000);
  shot.Save(editor.Shot("09_preview_styled.bmp"));
  // Missing images end the session, because the colours were read relative to them. A wrong colour
  // is only counted, and the facts are still written.
  steps.Require(seen.selImage.x >= 0 && seen.image.x >= 0, "rows 1 and 2 still show their images");
  const int left = seen.left, right = seen.right;
  const COLORREF columnFrame = seen.columnFrame, selectionFrame = seen.selectionFrame;
  const COLORREF selectionStart = seen.selectionStart, selectionEnd = seen.selectionEnd;
  std::printf("   preview: column frame %s, selection frame %s, selection from %s to %s (x %d..%d)\n",
              ColorText(columnFrame).c_str(), ColorText(selectionFrame).c_str(), ColorText(selectionStart).c_str(),
              ColorText(selectionEnd).c_str(), left + 28, right - 1);
  steps.Check(Near(selectionStart, GetSysColor(COLOR_HIGHLIGHT), 24), "the selection starts in the highlight colour");
  steps.Check(Near(selectionEnd, kSelection2, 40), "and runs to the colour chosen for \"Menu Sel 2\"");
  std::ofstream facts(factsPath);
  // Colours are written as decimal COLORREF values with red in the lowest byte: RGB(250, 160, 40)
  // becomes 250 + 160 * 256 + 40 * 65536 = 2662650.
  facts << "columnFrame " << columnFrame << "\nselectionFrame " << selectionFrame << "\nselectionStart " << selectionStart
        << "\nselectionEnd " << selectionEnd << "\nimageSelected " << kImageForState << "\nimageNormal " << kImageForItem
        << "\n";
  steps.Check(facts.good(), "what the Preview shows is written down for the demo's check");
}

// Read as binary, so line ends stay as they are in the file. A file that cannot be opened gives an
// empty text, which makes the callers' checks fail without an exception.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Relies on the first scheme having unsaved changes from the stages before; without them the save
// question would not come and the session would stop here.
void AddSecondScheme(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  steps.Begin("add a second scheme (Schemes, Add Scheme, New)");
  steps.Require(editor.OpenMenu('S') != nullptr, "Alt+S opens the Schemes menu");
  PressKey('A');  // Add Scheme: its submenu opens
  Settle(300);
  PressKey('N');  // New
  HWND dialog = editor.WaitForDialog("New Scheme");
  steps.Require(dialog != nullptr, "the New Scheme dialog opens");
  // The file's base name matters: SaveAndClose looks for a scheme called Weave in the output
  // script.
  editor.TypeInto(dialog, 1906, paths.projectFolder + "\\Weave.bvs");
  editor.TypeInto(dialog, 1904, paths.strip);
  editor.ClickControl(dialog, 1902);
  // The first scheme has unsaved changes: the program asks to save them first.
  HWND question = editor.WaitForDialog("Brisvel");
  steps.Require(question != nullptr, "the save question comes for the changed first scheme");
  ScreenShot::Take().Save(editor.Shot("10_save_question.bmp"));
  editor.ClickControl(question, IDYES);
  // Both windows are waited for, since the New Scheme dialog is still open behind the question and
  // closes only after the answer.
  steps.Require(WaitUntil([&] { return !IsWindow(dialog) && !IsWindow(question); }, 5000),
                "Yes saves it and the dialog closes");
  editor.program().WaitIdle(3000);
  Settle(400);
  HWND schemes = editor.Pane("Schemes", "SysTreeView32");
  HTREEITEM weave = FindTreeItem(schemes, "Weave.bvs");
  steps.Check(weave != nullptr, "the Schemes tree lists Weave.bvs");
  // Item handles are only compared, so they may come from another process. Without the test for
  // weave, a missing item and an empty selection would both be null and count as equal.
  steps.Check(weave && reinterpret_cast<HTREEITEM>(SendMessageA(schemes, TVM_GETNEXTITEM, TVGN_CARET, 0)) == weave,
              "and the new scheme is the selected one");
  ScreenShot::Take().Save(editor.Shot("11_second_scheme.bmp"));
}

void SaveAndClose(EditorSession& editor, const WorkflowPaths& paths, Steps& steps) {
  steps.Begin("Save (Ctrl+S) and close");
  Chord({VK_CONTROL}, 'S');
  editor.program().WaitIdle(3000);
  Settle(400);
  const std::string output = ReadText(paths.projectFolder + "\\" + kProjectName + "BV.rc");
  steps.Check(output.find("Blue BVSCHEME") != std::string::npos, "the output script holds the scheme Blue");
  steps.Check(output.find("Weave BVSCHEME") != std::string::npos, "and the scheme Weave");
  const std::string blue = ReadText(paths.projectFolder + "\\Blue.bvs");
  steps.Check(!blue.empty(), "Blue.bvs is written");
  Chord({VK_MENU}, VK_F4);
  const int code = editor.program().WaitForExit(10000);
  // A negative code means that the program is still running after ten seconds. A save question is
  // then reported as a failure and answered No, so that the program can still end.
  if (code < 0) {
    if (HWND question = editor.WaitForDialog("Brisvel", 500)) {
      steps.Check(false, "no save question after saving");
      editor.ClickControl(question, IDNO);
    }
  }
  // When the first wait ran out, a second one decides this check. The message still shows the code
  // of the first wait, so a late exit reads as -1.
  steps.Check(code == 0 || editor.program().WaitForExit(5000) == 0,
              "Alt+F4 ends the program with exit code 0 (" + std::to_string(code) + ")");
  // Read only after the program was asked to end and waited for, since the window layout is
  // expected in the file at that point.
  const std::string settings = ReadText(SettingsFileOf(paths.editor));
  steps.Check(settings.find("[Windows]") != std::string::npos, "the settings file now holds the window layout");
}

}  // namespace

// The order of the calls is part of the test, since no stage sets up its own starting state. A
// failed requirement throws out of here, and the remaining stages are skipped.
void RunEditorWorkflow(const WorkflowPaths& paths, Steps& steps) {
  EditorSession editor(steps, paths.shots);
  StartFromEmptySettings(editor, paths, steps);
  ShowPanesFromViewMenu(editor, steps);
  CheckViewItemsShowTheirImage(editor, paths, steps);
  DockFloatAndClosePanes(editor, paths, steps);
  // Loaded before the project is made, because NewProject compares the number of toolbar buttons
  // with the strip's image count.
  Strip strip;
  steps.Require(strip.LoadFile(paths.strip), "the strip " + paths.strip + " is readable");
  NewProject(editor, paths, steps, strip);
  DropImageOnMenuItem(editor, steps, strip);
  DropImageOnPreviewRow(editor, steps, strip);
  ChooseStyleAndGradient(editor, steps);
  ChangeColourInColourDialog(editor, steps);
  // Recorded before the second scheme is added, because Weave then becomes the selected scheme,
  // while the facts describe Blue.
  RecordPreview(editor, steps, strip, paths.shots + "\\preview.txt");

  AddSecondScheme(editor, paths, steps);
  SaveAndClose(editor, paths, steps);
}

}  // namespace e2e
