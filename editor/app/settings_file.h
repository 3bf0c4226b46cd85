// The editor's own settings file, "Brisvel.ini" beside the program: the two
// area colours, the warnings the user turned off and every pane's placement.
// Nothing else in the editor reads or writes it.
#pragma once

#include <string>
#include <vector>

#include "scheme/color_value.h"

constexpr ColorValue kDefaultClientColor = 0xD2D2D2;   // light grey
constexpr ColorValue kDefaultPreviewColor = 0x787878;  // dark grey

struct AppSettings {
  std::string iniPath;   // "Brisvel.ini" beside the program
  std::string helpPath;  // "Brisvel.chm" beside the program
  ColorValue clientColor = kDefaultClientColor;    // the MDI client's area
  ColorValue previewColor = kDefaultPreviewColor;  // the Preview list's background
};

AppSettings& EditorSettings();

void BuildIniPath();
void BuildHelpPath();
void ReadAreaColors();
void SaveWindowLayout();
int LoadWindowLayout();

// The warning with this string id is asked (the user did not turn it off),
// and turning it off for good.
bool WarningShown(int stringId);
void TurnWarningOff(int stringId);

// The frame's two area colours, written at once.
void SaveAreaColors();

// The File menu's recent projects, most recent first, in section
// "Recent Projects" under the keys "1" to "4".
std::vector<std::string> ReadRecentProjects();
void SaveRecentProjects(const std::vector<std::string>& projects);
// "ReopenLastProject" in section "Start": 1 opens the most recent project when
// the editor starts without one on its command line. Off unless the user sets it.
bool ReopenLastProjectAtStart();
