// A BMP file loaded as a GDI bitmap at its own size, whatever the order of
// its rows. A 32-bit file loads as a 32-bit section, its alpha bytes kept.
#pragma once

#include <windows.h>

#include <string>

// The caller owns the bitmap; null when the file is no bitmap that loads.
HBITMAP LoadBitmapFile(const std::string& path);
