// The two panes that show text: the Output pane and the status bar.
#pragma once

#include <string>

// Shows the document's output text whole in the Output pane.
void ShowOutputText();

// The first part of the status bar.
void SetStatusText(const std::string& text);
