// The editor's start-up in its order, the frame window class and the message
// loop; EditorMain is all of it, as WinMain runs it.
#pragma once

#include <windows.h>

void RunStartup(HINSTANCE instance, const char* commandLine);
void RegisterFrameClass();
HWND CreateFrameWindow();  // creates, shows maximised, loads the accelerators
int RunMessageLoop();
int EditorMain(HINSTANCE instance);
