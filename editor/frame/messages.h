// The frame's private messages, sent with SendMessageA to the frame by the
// frame itself and by the Menu Items tree. Each returns 0.
#pragma once

#include <windows.h>

// wParam: command id (0 with lParam 0: every command); lParam: state number.
constexpr UINT UM_REMOVEIMAGE = WM_USER + 102;
// wParam: command id; lParam: state number. The image is the picked strip image.
constexpr UINT UM_SETIMAGE = WM_USER + 103;
// wParam: command id of a menu item or 0; lParam: its tree item or 0.
constexpr UINT UM_SELECTITEM = WM_USER + 105;

static_assert(UM_REMOVEIMAGE == 1126 && UM_SETIMAGE == 1127 && UM_SELECTITEM == 1129, "private message values");
