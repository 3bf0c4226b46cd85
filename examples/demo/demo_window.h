// The demo's main window: a menu bar whose popups Bvrun draws from a scheme.
#pragma once

#include <windows.h>


HWND CreateDemoWindow(HINSTANCE instance, int show);

// The scheme the window's menus are drawn with now ("Blue" or "Weave").
const char* CurrentScheme();
void ApplyScheme(HWND hwnd, const char* scheme);
