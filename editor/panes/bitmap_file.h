// A BMP file loaded as a GDI bitmap at its own size, whatever the order of
// its rows.
#pragma once

#include <windows.h>

#include <string>

// The caller owns the bitmap; null when the file is no bitmap that loads.
HBITMAP LoadBitmapFile(const std::string& path);
