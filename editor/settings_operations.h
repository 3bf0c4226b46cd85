// What the shell calls of the Settings pane, the Preview and the Options
// dialog. The pane and the preview have their own headers; see
// pending_settings_operations.cpp for the bodies not written yet.
#pragma once

#include "editor/preview_pane.h"
#include "editor/settings_pane.h"

// Command 10016: the options dialog (template 1800), owned by the frame.
void RunOptionsDialog();
