// The editor's own settings, "Brisvel.ini" beside the program: the two area
// colours, the warnings the user turned off, and every pane's placement.
#include "editor/app/settings_file.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "base/ini_profile.h"
#include "base/numbers.h"
#include "editor/core/recent_projects.h"
#include "editor/core/settings_paths.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "panelry.h"

namespace {

AppSettings g_settings;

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

// The settings file as it is now; a file that cannot be read gives every default.
IniDocument ReadSettings() {
  IniDocument document;
  if (!LoadIniFile(g_settings.iniPath, &document)) document = IniDocument();
  return document;
}

}  // namespace

AppSettings& EditorSettings() { return g_settings; }

void BuildIniPath() { g_settings.iniPath = FileBesideProgram(ProgramPath(), kSettingsFileName); }
void BuildHelpPath() { g_settings.helpPath = FileBesideProgram(ProgramPath(), kHelpFileName); }

void ReadAreaColors() {
  const IniDocument settings = ReadSettings();
  g_settings.clientColor = settings.ReadInt("Colors", "Client", kDefaultClientColor);
  g_settings.previewColor = settings.ReadInt("Colors", "Preview", kDefaultPreviewColor);
}

void SaveWindowLayout() {
  FrameState& f = Frame();
  // One replacement of the file for all eight placements; the rest of the
  // file stays as it was.
  IniDocument settings;
  if (!LoadIniFile(g_settings.iniPath, &settings)) return;  // never overwrite what could not be read
  for (const PaneKey& pane : kSaveOrder) {
    DOCKPLACEMENT placement{};
    SendMessageA(f.*pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    settings.WriteStruct("Windows", pane.key, &placement, sizeof placement);
  }
  // A settings file that cannot be written loses the layout without a word.
  SaveIniFile(g_settings.iniPath, settings);
}

int LoadWindowLayout() {
  FrameState& f = Frame();
  const IniDocument settings = ReadSettings();
  int applied = 0;
  for (const PaneKey& pane : kLoadOrder) {
    DOCKPLACEMENT placement{};
    if (!settings.ReadStruct("Windows", pane.key, &placement, sizeof placement)) continue;
    SetViewCheck(placement.fVisible != 0, pane.viewCommand);
    // A placement the pane already has changes nothing; skipping it spares a
    // layout pass of every pane, which is most of the start-up's restore.
    DOCKPLACEMENT current{};
    SendMessageA(f.*pane.dock, DKM_GETPLACEMENT, 0, reinterpret_cast<LPARAM>(&current));
    if (std::memcmp(&current, &placement, sizeof placement) != 0)
      SendMessageA(f.*pane.dock, DKM_SETPLACEMENT, 0, reinterpret_cast<LPARAM>(&placement));
    ++applied;
  }
  return applied;
}

bool WarningShown(int stringId) { return ini::ReadInt(g_settings.iniPath, "WarnShow", std::to_string(stringId), 1) != 0; }

void TurnWarningOff(int stringId) { ini::WriteString(g_settings.iniPath, "WarnShow", std::to_string(stringId), "0"); }

void SaveAreaColors() {
  // Signed decimal text: a value with the top bit set reads back the same.
  ini::WriteString(g_settings.iniPath, "Colors", "Client", IntToDecimal(static_cast<std::int32_t>(g_settings.clientColor)));
  ini::WriteString(g_settings.iniPath, "Colors", "Preview", IntToDecimal(static_cast<std::int32_t>(g_settings.previewColor)));
}

namespace {
constexpr const char* kRecentSection = "Recent Projects";
}  // namespace

std::vector<std::string> ReadRecentProjects() {
  const IniDocument settings = ReadSettings();
  std::vector<std::string> projects;
  for (std::size_t i = 1; i <= kRecentProjectCount; ++i) {
    const std::string path = settings.ReadString(kRecentSection, std::to_string(i), "", MAX_PATH);
    if (!path.empty()) projects.push_back(path);
  }
  return projects;
}

void SaveRecentProjects(const std::vector<std::string>& projects) {
  IniDocument settings;
  if (!LoadIniFile(g_settings.iniPath, &settings)) return;  // never overwrite what could not be read
  for (std::size_t i = 1; i <= kRecentProjectCount; ++i) {
    if (i <= projects.size()) settings.WriteString(kRecentSection, std::to_string(i), projects[i - 1]);
    else settings.DeleteKey(kRecentSection, std::to_string(i));
  }
  SaveIniFile(g_settings.iniPath, settings);
}

bool ReopenLastProjectAtStart() { return ReadSettings().ReadInt("Start", "ReopenLastProject", 0) == 1; }
