// The Settings pane's fill pictures: six 32 x 32 images cut from the editor's
// fill bitmap (magenta transparent), the last two replaced by the scheme's
// pattern bitmaps scaled to 32 x 32 once they are loaded.
#pragma once

#include <windows.h>
#include <commctrl.h>

constexpr int kFillImageSize = 32;
constexpr int kFillImageCount = 6;
constexpr int kPatternNormalImage = 4;
constexpr int kPatternSelectedImage = 5;

// A new list (the caller owns it), null when the platform refuses one. Adding
// `pictures` masked turns its magenta pixels black, so hand in a bitmap loaded
// for this call; the patterns are only read and may be null.
HIMAGELIST MakeFillImages(HBITMAP pictures, HBITMAP patternN, HBITMAP patternS);
