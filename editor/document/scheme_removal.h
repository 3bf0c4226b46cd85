// Removing the current scheme from the project; its file stays on disk.
#pragma once

// Command 10026, after the user said Yes.
void RemoveCurrentScheme();
