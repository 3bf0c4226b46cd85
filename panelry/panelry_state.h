// The library's process-wide state: one frame, its MDI client, the dock list and
// the flags of the one gesture that can run at a time. Internal to Panelry.Dll.
#pragma once

#include <windows.h>

#include <cstddef>

#include "base/win32/rect_convert.h"
#include "base/win32/window_subclass.h"
#include "dock_geometry.h"
#include "dock_record.h"
#include "panelry.h"

namespace panelry {

using DOCKREC = DockRecord<HWND>;

// The records' layouts on each architecture are asserted in panelry.h, which
// every caller compiles too.

struct Gesture {
  bool sizing = false;        // hovering over (or dragging) a band's sizing edge
  bool closePressed = false;  // left button went down in a close box
  bool dragPending = false;   // left button went down on a caption strip
  bool moving = false;        // the system's move loop reported a step
};

struct LibraryState {
  HWND frame = nullptr;
  HWND mdiClient = nullptr;
  // Our procedure in front of the frame's own; it stays in the chain, only
  // passing messages on, while someone's procedure is in front of it.
  win32::WindowSubclass frameSubclass;
  bool frameModulePinned = false;
  HWND sizer = nullptr;
  HINSTANCE classInstance = nullptr;  // the instance the window classes were registered with
  bool started = false;         // metrics, cursors and platform version read
  HFONT captionFont = nullptr;  // made when a caption first needs it, deleted with the last dock window
  FrameMetrics metrics;         // dialog frame sizes; the caption height once the font is made
  HCURSOR arrowCursor = nullptr;
  HCURSOR sizeNSCursor = nullptr;
  HCURSOR sizeWECursor = nullptr;
  // The user's full-window-drag setting as a press found it, given back at the
  // release; held is true in between.
  BOOL savedDragFullWindows = FALSE;
  bool dragSettingHeld = false;
  bool gradient = true;
  bool inFrameSize = false;
  bool layoutGuard = true;  // false while a dock, float or placement runs
  // A re-layout asked for while the frame was hidden: it runs once, as the
  // frame is shown (or at its next WM_SIZE), instead of once per request.
  bool layoutDeferred = false;

  // The dock list: one moveable local block, grown by one record per CreateDW.
  HLOCAL listBlock = nullptr;
  DOCKREC* list = nullptr;  // the locked block; re-read after every growth
  int count = 0;

  Gesture gesture;
  DropState<HWND> drop{};
};

LibraryState& State();

// What the dock windows need of the platform, got when the first one is made
// (never while the library loads), and given back with the last one or at unload.
void StartUp();
void MakeCaptionFont();
// The frame metrics with the caption height, the caption font made the first
// time a caption is sized, painted or hit-tested: a program whose captioned
// panes start hidden does not make it at start-up.
const FrameMetrics& Metrics();
void ReleaseCaptionFont();
void ShutDown(bool processEnding);

// The dock list. Records are found afresh by handle on every message, since the
// block may move whenever the list grows.
bool GrowDockList();
void RemoveRecord(int index);
int FindRecordIndex(HWND hwndDock);
DOCKREC* FindRecord(HWND hwndDock);

// Layout of the frame.
LRESULT CALLBACK FrameSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
void LayoutDocks();
// Gives the frame's whole client area to the MDI client and lays out again. While
// the frame is hidden nothing of it can be seen, so the pass waits for the frame
// to be shown (RunDeferredLayout) or sized; a batch of host messages made while
// the frame is being built costs one pass.
void RelayoutFrame();
void RunDeferredLayout();
void FloatDock(HWND hwndDock);
void SetPlacement(HWND hwndDock, const DOCKPLACEMENT& placement);
void GetPlacement(HWND hwndDock, DOCKPLACEMENT* placement);
// A press switches full-window dragging off and keeps the user's value; the end
// of the gesture gives exactly that value back. Nothing else touches the setting.
void SwitchDragSettingOff();
void RestoreDragSetting();
Rect RemainingArea();  // the MDI client's rectangle in frame client coordinates
Point CursorInFrame();
// The placement's sizes within what the desktop can show, and a floating window
// where its caption can be reached.
void BringWithinReach(DOCKPLACEMENT& placement);

// Window procedures.
LRESULT CALLBACK DockWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK SizerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// Dragging (dock_drag.cpp), called by DockWndProc.
void BeginPendingDrag(HWND hwnd, POINT pressInDock);
LRESULT OnMouseMoveDragging(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnMoving(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnWindowPosChanged(HWND hwnd, WPARAM wParam, LPARAM lParam);

}  // namespace panelry
