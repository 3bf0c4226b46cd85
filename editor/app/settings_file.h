// The editor's own settings file, "Brisvel.ini" beside the program: the two
// area colours, the warnings the user turned off and every pane's placement.
// Nothing else in the editor reads or writes it.
#pragma once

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
