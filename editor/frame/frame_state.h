// Everything the editor's frame owns, in one record that lives for the whole
// run: window handles, fonts, bitmaps, image lists, saved window procedures and
// the flags of picking, saving and scheme selection. The open project, the
// current scheme, the parsed menus and the current menu item live beside it in
// DocumentState. Both are process-wide: the editor has one frame.
//
// Handles that the frame must release are held by owning types; releasing the
// frame's resources (WM_DESTROY) is resetting them. Windows are destroyed with
// the frame, so their handles are plain.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/win32/gdi_handles.h"
#include "base/win32/handle_owners.h"
#include "editor/res/resource_ids.h"
#include "rcscript/menu_nodes.h"
#include "scheme/color_value.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

constexpr ColorValue kDefaultClientColor = 0xD2D2D2;   // light grey
constexpr ColorValue kDefaultPreviewColor = 0x787878;  // dark grey

// Answers of the Warning dialog.
constexpr int kWarnYes = IDYES;  // 6
constexpr int kWarnNo = IDNO;    // 7

// A control subclassed by the frame: its previous procedure and, for the two
// drop targets, the class cursor it had at creation and whether the mouse's
// leaving is being tracked.
struct SubclassedControl {
  HWND hwnd = nullptr;
  WNDPROC previousProc = nullptr;
  HCURSOR savedCursor = nullptr;
  bool trackingLeave = false;
};

struct FrameState {
  HINSTANCE hInstance = nullptr;
  HWND hwndFrame = nullptr;
  HWND hwndMdiClient = nullptr;
  WNDPROC previousMdiClientProc = nullptr;
  HMENU hMenu = nullptr;   // the frame's menu bar (menu resource 10000)
  HACCEL hAccel = nullptr; // accelerator table 200; a resource, released with the module

  std::string commandLinePath;  // empty when none was given
  std::string iniPath;          // "Brisvel.ini" beside the program
  std::string helpPath;         // "Brisvel.chm" beside the program

  ColorValue clientColor = kDefaultClientColor;
  ColorValue previewColor = kDefaultPreviewColor;

  std::uint32_t projectOpened = 0;  // 1 after Open, a drop or the command line opened a project
  std::uint32_t gradientSupported = 1;  // 0 on a system of version 4.0

  // Picking strip images (the modified flag is DocumentState::project.modified).
  win32::Icon dragCursor;              // set exactly while a strip image is picked
  std::uint32_t keepPick = 0;          // 1: the image stays picked after each drop (Ctrl was down)
  std::uint32_t schemeSelectGuard = 0; // 1 while the frame selects the previous scheme again
  int warnResult = kWarnNo;            // answer of the last Warning dialog
  std::uint16_t lastImageCmd = IDC_NO_IMAGE;  // highest command id of the Bitmaps toolbar

  win32::Module hLibPanelry;
  win32::Module hLibHuebox;
  win32::Module hLibBvrun;

  gdi::Font menuFont;     // the system's menu font (the preview draws with it)
  gdi::Font messageFont;  // the system's message font (the Output pane)
  gdi::Bitmap bmpMenuImages;          // bitmap 105, handed to Bvrun
  gdi::Bitmap bmpMenuImagesDisabled;  // bitmap 106, handed to Bvrun
  gdi::Bitmap bmpDragArrow;           // bitmap 110

  // Content windows of the eight dock windows, and the dock windows.
  HWND hwndToolbar = nullptr;
  HWND hwndStatus = nullptr;
  HWND hwndOutput = nullptr;
  HWND hwndSettings = nullptr;  // the Settings pane's modeless dialog
  HWND hwndBitmaps = nullptr;   // the Bitmaps toolbar
  SubclassedControl schemesTree;
  SubclassedControl itemsTree;
  SubclassedControl previewList;

  HWND dockToolbar = nullptr;
  HWND dockStatus = nullptr;
  HWND dockOutput = nullptr;
  HWND dockSettings = nullptr;
  HWND dockSchemes = nullptr;
  HWND dockItems = nullptr;
  HWND dockBitmaps = nullptr;
  HWND dockPreview = nullptr;

  // The Settings pane's controls, kept by its dialog procedure.
  HWND hwndSettingsTabs = nullptr;
  HWND hwndShapeToolbar = nullptr;
  HWND hwndColorToolbar = nullptr;
  HWND hwndFillToolbar = nullptr;

  // Image lists; every one that exists is destroyed with the frame.
  win32::ImageList toolbarImages;          // bitmap 101, main toolbar
  win32::ImageList toolbarDisabledImages;  // bitmap 104, main toolbar (disabled)
  win32::ImageList menuItemImages;         // bitmap 102, Menu Items tree
  win32::ImageList schemeImages;           // bitmap 109, Schemes tree
  win32::ImageList noImageList;            // bitmap 103, Bitmaps toolbar list 0
  win32::ImageList stripImages;            // the scheme's bitmap strip, Bitmaps toolbar list 1
  win32::ImageList shapeImages;            // bitmap 107, the Settings pane's style toolbar
  win32::ImageList fillImages;             // bitmap 108 and the pattern thumbnails
  win32::ImageList colorSwatches;          // the thirteen colour swatches
  win32::ImageList previewImages;          // the Preview list's state pictures
  win32::ImageList dragImages;             // the drag cursor's one picture

  // The strip as loaded: its image count and one button record per image.
  int stripImageCount = 0;
  std::vector<TBBUTTON> stripButtons;

  // Tooltip text handed to a toolbar; it must outlive the notification.
  char tooltipText[128] = "";
};

// The menu item being worked on: the one selected in the Menu Items tree.
struct CurrentItem {
  std::uint32_t commandId = 0;  // 0 when there is none
  std::int32_t fValid = 0;      // -1 when it is a tree node that can take images
  std::uint32_t images = 0;     // its images word in the current scheme's item table
  std::int32_t state = 0;       // state number 0 to 4 picked in the Preview list
  std::string szText;           // the tree node's text
  HTREEITEM treeItem = nullptr;
};

// The open project and what lives and dies with it.
struct DocumentState {
  Project project;     // project.modified is the editor's modified flag
  SchemeState scheme;  // scheme.current is the current scheme
  NodeList nodes;      // the input script's menus
  CurrentItem currentItem;
  std::string outputText;  // what the Output pane shows and Save writes
};

FrameState& Frame();
DocumentState& Document();

// Gives the frame and the document their start-up values again (tests).
void ResetEditorStateForTesting();
