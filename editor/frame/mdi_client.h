// The MDI client, the frame's central area painted in the client colour, and
// the frame's fonts.
#pragma once

#include <windows.h>

LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
void CreateFrameFonts();
