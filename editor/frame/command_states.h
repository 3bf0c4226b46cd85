// The states of the frame's commands in its menu and main toolbar.
#pragma once

// Reads the facts from the controls and applies what DecideCommandStates makes of them.
void UpdateCommandStates();
void EnableCommand(int id, bool enable);
void SetViewCheck(bool shown, int viewCommand);

// "Add Scheme" and "Change Scheme Bitmap" enabled; "Remove Scheme" while the
// project holds more than one scheme.
void EnableSchemeCommands();
void UpdateRemoveSchemeState();
