// The strip image list: the 16 x 16 images of a scheme's bitmap strip, its
// 16-pixel columns from the left and only its top 16 rows, with the pixels of
// the mask colour transparent, or, for a 32-bit strip with alpha, blended by
// its alpha; and the Bitmaps toolbar's button for each.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "base/win32/handle_owners.h"
#include "editor/core/strip_images.h"

constexpr const char* kLoadBitmapErrorText = "Error loading bitmap!";
constexpr const char* kCreateImageListErrorText = "Error creating image list!";

// The Bitmaps toolbar's no-image button; strip image i (from 0) is 3001 + i.
constexpr int kNoImageCommand = 3000;

enum class StripError { kNone, kLoad, kCreateList };

struct LoadedStrip {
  win32::ImageList list;  // empty when the strip could not be loaded
  int imageCount = 0;    // images in the list: at most kMaxStripButtons
  int stripImages = 0;   // images the file holds, counting those left out
  StripError error = StripError::kNone;
  int width = 0, height = 0;  // of the file's bitmap, once it loaded
  StripBlend blend = StripBlend::kMask;  // kAlpha: a 32-bit list that blends by alpha, no mask colour
};

// Loads the strip file at its own size and cuts it into the list. mask is the
// resolved mask colour; a 32-bit strip with alpha ignores it. A strip lower than 16 pixels gets transparent rows
// below its own; images past the 255th are left out (no item can use them).
LoadedStrip LoadStripImageList(const std::string& path, COLORREF mask);

// The height of the bitmap the strip file holds; nothing when the file is no
// bitmap that loads (LoadStripImageList would fail with kLoad).
std::optional<int> StripFileHeight(const std::string& path);
// Its width and height the same way.
std::optional<SIZE> StripFileSize(const std::string& path);

// One check-group button per image: image (list 1, index i), command 3001 + i.
std::vector<TBBUTTON> MakeStripButtons(int imageCount);
