#pragma once

#include <windows.h>

// The demo's one window: a "Choose colour..." button, a sample of the colour chosen and a line
// that tells a system colour from a plain one.
bool RegisterDemoWindow(HINSTANCE instance);
HWND CreateDemoWindow(HINSTANCE instance);
// Opens the colour dialog once the message loop runs.
void ChooseColourSoon(HWND hwnd);
