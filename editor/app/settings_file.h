// The editor's own settings file, "Brisvel.ini" beside the program: the two
// area colours, the warnings the user turned off and every pane's placement.
// Nothing else in the editor reads or writes it.
#pragma once

void BuildIniPath();
void BuildHelpPath();
void ReadAreaColors();
void SaveWindowLayout();
int LoadWindowLayout();
