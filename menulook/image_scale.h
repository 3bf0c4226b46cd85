// Menu images at another size than their strip's, and the pixels Bvrun blends
// them with. Pixels are 0xAARRGGBB words (a 32-bit DIB's order), rows top
// down, colours premultiplied by alpha as the platform's AlphaBlend expects.
#pragma once

#include <cstddef>
#include <cstdint>

namespace menulook {

// A strip pixel as its file gives it, in what Bvrun blends:
// - with alpha (straight, not premultiplied, as BMP and PNG files hold it):
//   premultiplied;
// - without: the transparent colour (0x00RRGGBB) becomes fully transparent,
//   every other pixel fully opaque, which is the masked copy's rule.
std::uint32_t Premultiply(std::uint32_t argb);
std::uint32_t FromMasked(std::uint32_t xrgb, std::uint32_t transparentRgb);

// True when some pixel's alpha byte is not 0: such a strip has an alpha
// channel. A 32-bit strip whose alpha bytes are all 0 is a plain one.
bool HasAlpha(const std::uint32_t* pixels, std::size_t count);

// The grayed look of a premultiplied image for a disabled item, when the
// application gives no disabled strip: the image's shape (its alpha) filled
// with `grayRgb` (0x00RRGGBB).
std::uint32_t Grayed(std::uint32_t premultiplied, std::uint32_t grayRgb);

// Scales a `fromSide` square image to a `toSide` one. Each destination pixel
// is a weighted mean of the source pixels under it, with a tent filter as wide
// as the larger of one source pixel and one destination pixel: shrinking
// averages, enlarging interpolates (never repeats pixels), and equal sides
// copy exactly. Only the image's own pixels are read, so neighbours in a strip
// never bleed into each other. Strides are in pixels. False (nothing written)
// for a side of 0 or above kMaxImageSide, or when memory runs out.
constexpr int kMaxImageSide = 256;
bool ScaleImage(const std::uint32_t* from, int fromStride, int fromSide, std::uint32_t* to, int toStride, int toSide);

}  // namespace menulook
