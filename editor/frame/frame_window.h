// The frame's window procedure.
#pragma once

#include <windows.h>

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
