// How many images a bitmap strip gives and how many of them get a button:
// the item table stores an image number in one byte, so image 256 and later
// cannot be given to a menu item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kStripImageSize = 16;
constexpr int kMaxStripButtons = 255;

// The strip's 16-pixel columns from the left; a narrower remainder is dropped.
int StripImageCount(int bitmapWidth);

// The images that get a button: at most kMaxStripButtons.
int StripButtonCount(int imageCount);

// The status bar's note when images were left out; "" when none was.
std::string StripLeftOutText(int imageCount);

// How the editor shows a strip's images: through the mask colour, or blended
// by the alpha channel of a 32-bit strip. A 32-bit strip whose alpha bytes
// are all 0 is a plain one (many programs write 32-bit files that way), so
// it keeps the mask colour. `pixels` are the strip's 0xAARRGGBB words over
// the rows its images use, the same the run-time library looks at.
enum class StripBlend { kMask, kAlpha };
StripBlend StripBlendOf(int bitsPerPixel, const std::uint32_t* pixels, std::size_t count);

// An alpha strip image's pixels (straight alpha, as files and image lists
// hold them) made ready for AlphaBlend: premultiplied, in place.
void PremultiplyPixels(std::uint32_t* pixels, std::size_t count);

// A pixel of the drag cursor of an image with alpha, in straight alpha: the
// image's pixel (straight alpha; 0 outside the image) over the arrow
// picture's 0x00RRGGBB, which is transparent where it is `arrowMaskRgb`.
// Over the arrow the result is opaque; elsewhere it is the image's own.
std::uint32_t DragCursorPixel(std::uint32_t imageArgb, std::uint32_t arrowRgb, std::uint32_t arrowMaskRgb);
