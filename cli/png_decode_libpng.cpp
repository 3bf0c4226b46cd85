// PNG decoding for the natively built tool: libpng's simplified reader, which
// turns every colour type (palette, gray, with a transparent colour or alpha)
// into 8-bit BGRA, the byte order of a 32-bit BMP.
#include <png.h>

#include "cli/strip_image.h"

namespace strip {

bool DecodePng(const std::vector<std::uint8_t>& bytes, Image* image, std::string* error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    *error = std::string("damaged PNG (") + png.message + ")";
    return false;
  }
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
    png_image_free(&png);
    *error = "PNG of " + std::to_string(png.width) + " x " + std::to_string(png.height) + " pixels, too large for a menu";
    return false;
  }
  png.format = PNG_FORMAT_BGRA;
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->pixels.assign(static_cast<std::size_t>(png.width) * png.height, 0);
  if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    *error = std::string("damaged PNG (") + png.message + ")";
    png_image_free(&png);
    return false;
  }
  return true;
}

}  // namespace strip
