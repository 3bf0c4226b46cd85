// How many images a bitmap strip gives and how many of them get a button:
// the item table stores an image number in one byte, so image 256 and later
// cannot be given to a menu item.
#pragma once

#include <string>

constexpr int kStripImageSize = 16;
constexpr int kMaxStripButtons = 255;

// The strip's 16-pixel columns from the left; a narrower remainder is dropped.
int StripImageCount(int bitmapWidth);

// The images that get a button: at most kMaxStripButtons.
int StripButtonCount(int imageCount);

// What the user is asked before a strip of this height goes into a scheme:
// "" for 16 pixels; otherwise what the images will be made of.
std::string StripHeightQuestion(int height);

// The status bar's note when images were left out; "" when none was.
std::string StripLeftOutText(int imageCount);
