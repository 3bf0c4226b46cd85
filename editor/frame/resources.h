// The program's own resources (strings, bitmaps) and the colours of the screen
// as they are now.
#pragma once

#include <windows.h>

#include <cstdint>

// Loads a string-table entry (empty when there is none).
void LoadStringText(int id, char* buffer, int size);

// One of the program's bitmaps at its own size; the caller owns it, null when
// there is none.
HBITMAP LoadProgramBitmap(int id);

// The screen colour of a ColorValue, system colours looked up now.
COLORREF ResolveOnScreen(std::uint32_t colorValue);

// The colour that system colour `index` (0 to 255) shows now; black beyond the table.
std::uint32_t SystemColorOnScreen(std::uint32_t index);
