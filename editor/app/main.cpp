// Brisvel.exe: the editor. Everything but the entry point is in the editor
// library, which the tests link too.
#include <windows.h>

#include "editor/app/startup.h"


int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return EditorMain(instance); }
