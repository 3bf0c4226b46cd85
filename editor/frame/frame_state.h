// What the frame owns, in one record that lives for the whole run: the
// program instance, the frame window and its menu, the dock windows and the
// panes' content windows it creates, the controls it subclasses, its fonts,
// bitmaps and image lists, and the flags of scheme selection. The open document
// is document/'s (document.h); the Settings pane, the Preview and the strip
// pick keep their own state in panes/; the settings file's values are app/'s.
// Each is process-wide: the editor has one frame.
//
// Handles that the frame must release are held by owning types; releasing the
// frame's resources (WM_DESTROY) is resetting them. Windows are destroyed with
// the frame, so their handles are plain.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "base/win32/gdi_handles.h"
#include "base/win32/handle_owners.h"
#include "editor/res/resource_ids.h"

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
  std::uint32_t projectOpened = 0;  // 1 after Open, a drop or the command line opened a project
  std::uint32_t gradientSupported = 1;  // 0 on a system of version 4.0

  std::uint32_t schemeSelectGuard = 0; // 1 while the frame selects the previous scheme again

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

  // Image lists; every one that exists is destroyed with the frame.
  win32::ImageList toolbarImages;          // bitmap 101, main toolbar
  win32::ImageList toolbarDisabledImages;  // bitmap 104, main toolbar (disabled)
  win32::ImageList menuItemImages;         // bitmap 102, Menu Items tree
  win32::ImageList schemeImages;           // bitmap 109, Schemes tree
  win32::ImageList noImageList;            // bitmap 103, Bitmaps toolbar list 0

  // Tooltip text handed to a toolbar; it must outlive the notification.
  char tooltipText[128] = "";
};

FrameState& Frame();
