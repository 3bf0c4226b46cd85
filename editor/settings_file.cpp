// The editor's own settings, "Brisvel.ini" beside the program: the two area
// colours, the warnings the user turned off, and every pane's placement.
#include <windows.h>

#include "base/ini_profile.h"
#include "editor/frame_state.h"
#include "editor/core/settings_paths.h"
#include "editor/shell.h"
#include "panelry.h"

namespace {

std::string ProgramPath() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

struct PaneKey {
  HWND FrameState::*dock;
  const char* key;
  int viewCommand;  // 0 for the toolbar and the status bar, which are never restored
};

// The order in which the placements are written.
const PaneKey kSaveOrder[] = {
    {&FrameState::dockToolbar, "Toolbar", 0},  {&FrameState::dockBitmaps, "Bitmaps", IDM_VIEW_BITMAPS},
    {&FrameState::dockItems, "Items", IDM_VIEW_MENU_ITEMS}, {&FrameState::dockOutput, "Output", IDM_VIEW_OUTPUT},
    {&FrameState::dockPreview, "Preview", IDM_VIEW_PREVIEW}, {&FrameState::dockStatus, "Status", 0},
    {&FrameState::dockSettings, "Settings", IDM_VIEW_SETTINGS}, {&FrameState::dockSchemes, "Schemes", IDM_VIEW_SCHEMES},
};

// The order in which they are restored.
const PaneKey kLoadOrder[] = {
    {&FrameState::dockOutput, "Output", IDM_VIEW_OUTPUT},    {&FrameState::dockBitmaps, "Bitmaps", IDM_VIEW_BITMAPS},
    {&FrameState::dockItems, "Items", IDM_VIEW_MENU_ITEMS},  {&FrameState::dockSettings, "Settings", IDM_VIEW_SETTINGS},
    {&FrameState::dockPreview, "Preview", IDM_VIEW_PREVIEW}, {&FrameState::dockSchemes, "Schemes", IDM_VIEW_SCHEMES},
};

}  // namespace

void BuildIniPath() { Frame().iniPath = FileBesideProgram(ProgramPath(), kSettingsFileName); }
void BuildHelpPath() { Frame().helpPath = FileBesideProgram(ProgramPath(), kHelpFileName); }

void ReadAreaColors() {
  FrameState& f = Frame();
  f.clientColor = ini::ReadInt(f.iniPath, "Colors", "Client", kDefaultClientColor);
  f.previewColor = ini::ReadInt(f.iniPath, "Colors", "Preview", kDefaultPreviewColor);
}

void SaveWindowLayout() {
  FrameState& f = Frame();
  for (const PaneKey& pane : kSaveOrder) {
    DOCKPLACEMENT placement{};
    SendMessageA(f.*pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    // A settings file that cannot be written loses the layout without a word.
    ini::WriteStruct(f.iniPath, "Windows", pane.key, &placement, sizeof placement);
  }
}

int LoadWindowLayout() {
  FrameState& f = Frame();
  int applied = 0;
  for (const PaneKey& pane : kLoadOrder) {
    DOCKPLACEMENT placement{};
    if (!ini::ReadStruct(f.iniPath, "Windows", pane.key, &placement, sizeof placement)) continue;
    SetViewCheck(placement.fVisible != 0, pane.viewCommand);
    SendMessageA(f.*pane.dock, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    ++applied;
  }
  return applied;
}
