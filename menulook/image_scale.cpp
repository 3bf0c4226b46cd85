/*
 * Converts strip pixels to premultiplied ones and resamples square images, first along rows, then
 * down columns. Both passes of ScaleImage take their weights from ForTaps, and the half-scaled
 * image stays in floats so that rounding happens once, at the end. When sides differ, colours are
 * capped at alpha, so the input has to be premultiplied already; straight colours would darken
 * wherever alpha is low.
 */
#include "menulook/image_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace menulook {

// Adding 127 before the division rounds to nearest: channel 200 at alpha 128 gives 25727 / 255 =
// 100. Alpha 255 leaves colours as they are, and alpha 0 clears the whole word.
std::uint32_t Premultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) | channel(argb & 0xFF);
}

std::uint32_t FromMasked(std::uint32_t xrgb, std::uint32_t transparentRgb) {
  // The top byte is left out of the comparison on both sides, so stray bits there cannot hide a
  // match.
  xrgb &= 0x00FFFFFFu;
  return xrgb == (transparentRgb & 0x00FFFFFFu) ? 0u : 0xFF000000u | xrgb;
}

bool HasAlpha(const std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (pixels[i] >> 24) return true;
  }
  return false;
}

std::uint32_t Grayed(std::uint32_t premultiplied, std::uint32_t grayRgb) {
  // The gray is a straight colour and has to be premultiplied afresh: alpha 128 with gray 0x808080
  // becomes 0x80404040.
  return Premultiply((premultiplied & 0xFF000000u) | (grayRgb & 0x00FFFFFFu));
}

namespace {

// Calls take(index, weight) for each source index that destination index d
// draws from, with weights summing to 1.
template <typename Take>
void ForTaps(int d, int fromSide, int toSide, Take take) {
  const double scale = static_cast<double>(fromSide) / toSide;
  const double support = std::max(1.0, scale);
  // Pixel centres are lined up, not corners: from 16 to 32, index 1 lands at 0.25 and mixes
  // sources 0 and 1 by 0.75 and 0.25.
  const double center = (d + 0.5) * scale - 0.5;
  const int first = static_cast<int>(std::floor(center - support));
  const int last = static_cast<int>(std::ceil(center + support));
  double total = 0;
  // Raw weights need not sum to 1 (from 32 to 16 they reach 2), hence the division by their total.
  for (int s = first; s <= last; ++s) total += std::max(0.0, 1.0 - std::fabs(s - center) / support);
  for (int s = first; s <= last; ++s) {
    const double w = 1.0 - std::fabs(s - center) / support;
    // Taps beyond an edge use the edge pixel, so one index can come more than once and take has to
    // accumulate.
    if (w > 0) take(std::clamp(s, 0, fromSide - 1), static_cast<float>(w / total));
  }
}

}  // namespace

bool ScaleImage(const std::uint32_t* from, int fromStride, int fromSide, std::uint32_t* to, int toStride, int toSide) {
  if (fromSide <= 0 || toSide <= 0 || fromSide > kMaxImageSide || toSide > kMaxImageSide) return false;
  if (fromSide == toSide) {
    for (int y = 0; y < toSide; ++y) std::copy(from + y * fromStride, from + y * fromStride + toSide, to + y * toStride);
    return true;
  }
  // Across first, into four float channels per pixel, then down. Plain
  // malloc: the library that draws menus carries no C++ allocator.
  auto* across = static_cast<float*>(std::malloc(sizeof(float) * 4 * static_cast<std::size_t>(fromSide) * toSide));
  if (!across) return false;
  for (int y = 0; y < fromSide; ++y) {
    for (int x = 0; x < toSide; ++x) {
      float* sum = &across[(static_cast<std::size_t>(y) * toSide + x) * 4];
      sum[0] = sum[1] = sum[2] = sum[3] = 0;
      ForTaps(x, fromSide, toSide, [&](int index, float weight) {
        const std::uint32_t p = from[y * fromStride + index];
        for (int c = 0; c < 4; ++c) sum[c] += weight * static_cast<float>((p >> (8 * c)) & 0xFF);
      });
    }
  }
  for (int y = 0; y < toSide; ++y) {
    for (int x = 0; x < toSide; ++x) {
      float sum[4] = {0, 0, 0, 0};
      ForTaps(y, fromSide, toSide, [&](int index, float weight) {
        const float* p = &across[(static_cast<std::size_t>(index) * toSide + x) * 4];
        for (int c = 0; c < 4; ++c) sum[c] += weight * p[c];
      });
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        const long v = std::lround(sum[c]);
        // Float sums may land just outside 0 to 255, and an unclamped value would spill into the
        // next byte.
        out |= static_cast<std::uint32_t>(std::clamp(v, 0L, 255L)) << (8 * c);
      }
      // Premultiplied: no channel above alpha, whatever the rounding did.
      const std::uint32_t a = out >> 24;
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t v = (out >> (8 * c)) & 0xFF;
        if (v > a) out = (out & ~(0xFFu << (8 * c))) | (a << (8 * c));
      }
      to[y * toStride + x] = out;
    }
  }
  std::free(across);
  return true;
}

}  // namespace menulook
