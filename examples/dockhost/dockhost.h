// The demo's two window classes and what they share.
#pragma once

#include <windows.h>

namespace dockhost {

// Menu commands.
enum : UINT {
  kCmdNewWindow = 100,
  kCmdExit = 101,
  kCmdViewTree = 110,
  kCmdViewEdit = 111,
  kCmdViewList = 112,
  kCmdFloatList = 113,
  kCmdDockAll = 114,
  kCmdCascade = 120,
  kCmdTile = 121,
  kFirstChildId = 1000,
};

extern const char kFrameClass[];
extern const char kDocumentClass[];

bool RegisterFrameClass(HINSTANCE instance);
bool RegisterDocumentClass(HINSTANCE instance);
HWND CreateFrame(HINSTANCE instance);
// The frame's MDI client, for the message loop's MDI accelerators.
HWND MdiClientOf(HWND frame);

}  // namespace dockhost
