/*
 * Turns PNG and ICO files into pixels of one fixed size and lays them side by side in a 32-bit
 * BMP. LoadImageFile recognises the format by the first bytes and passes icons to DecodeIco, which
 * picks the entry of the wanted size and decodes it as a PNG or as a bitmap with a mask. Pixels
 * are held as 0xAARRGGBB, top row first, while icon bitmaps and the BMP store the bottom row
 * first, so rows are flipped on the way in and again on the way out. Decoders return false with a
 * message in error, and the image is then not to be used.
 */
#include "cli/strip_image.h"

#include <cstring>

#include "base/file_read.h"

namespace strip {

namespace {

std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
// Each byte is widened before the shift; as a plain int, a last byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, which makes the result little-endian on any machine: 54 becomes the
// bytes 36 00 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The length is tested first, so data shorter than the signature is simply no PNG.
bool IsPng(const std::uint8_t* p, std::size_t n) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return n >= 8 && std::memcmp(p, kSignature, 8) == 0;
}

// The second word tells icons (1) from cursors (2), so a cursor file is not accepted.
bool IsIco(const std::vector<std::uint8_t>& b) { return b.size() >= 6 && Le16(&b[0]) == 0 && Le16(&b[2]) == 1; }

// A bitmap entry of an icon: a BITMAPINFOHEADER whose height counts the
// colour rows and the AND mask's rows together, then the palette, the colour
// rows and the 1-bit mask, all bottom-up.
bool DecodeIconBitmap(const std::uint8_t* p, std::size_t n, Image* image, std::string* error) {
  // Must come before the fields are read, since they reach up to byte 36 of the header.
  if (n < 40 || Le32(p) < 40 || Le32(p) > n) {
    *error = "damaged icon entry";
    return false;
  }
  const std::uint32_t headerSize = Le32(p);
  const int width = static_cast<int>(Le32(p + 4));
  // Halved because of the mask rows: a 24 x 24 icon stores 48. A negative height, which marks
  // top-down rows, fails the check below.
  const int height = static_cast<int>(Le32(p + 8)) / 2;
  const int bits = static_cast<int>(Le16(p + 14));
  const std::uint32_t compression = Le32(p + 16);
  std::uint32_t colors = Le32(p + 32);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || compression != 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
    *error = "icon entry of a kind not read (compressed, or of an odd size or depth)";
    return false;
  }
  // A count of 0 stands for the full palette, 16 colours at 4 bits. Above 8 bits the count is
  // dropped, so the pixels are taken to start right after the header.
  if (bits <= 8 && colors == 0) colors = 1u << bits;
  if (bits > 8) colors = 0;
  const std::size_t palette = headerSize;
  const std::size_t colorRows = palette + 4ull * colors;
  // Rows are padded to a multiple of 4 bytes: 17 pixels of 24 bits need 51 bytes and take 52.
  const std::size_t colorStride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t maskRows = colorRows + colorStride * height;
  const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  // Palette and colour rows must lie within the entry before any pixel is read. The mask is not
  // included here, because an entry may do without it.
  if (colors > 256 || maskRows > n) {
    *error = "damaged icon entry (shorter than its pixels)";
    return false;
  }
  // A mask that is absent or cut short is ignored as a whole.
  const bool hasMask = maskRows + maskStride * height <= n;
  image->width = width;
  image->height = height;
  image->pixels.assign(static_cast<std::size_t>(width) * height, 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = p + colorRows + colorStride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb = 0;
      if (bits == 32) {
        argb = Le32(row + 4 * x);
        // A single pixel with nonzero alpha makes the whole image count as having alpha; 32-bit
        // images with only zeros there are handled by the mask instead.
        anyAlpha = anyAlpha || (argb >> 24) != 0;
      } else if (bits == 24) {
        argb = 0xFF000000u | (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
      } else {
        const int perByte = 8 / bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 4 uses byte 2 with a shift
        // of 4, and x = 5 the same byte with a shift of 0.
        const int shift = (perByte - 1 - x % perByte) * bits;
        const std::uint32_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
        // The palette may be shorter than the depth allows, so an index can point beyond it into
        // the pixel rows.
        if (index >= colors) {
          *error = "damaged icon entry (a colour outside its palette)";
          return false;
        }
        const std::uint8_t* c = p + palette + 4 * index;
        argb = 0xFF000000u | (c[2] << 16) | (c[1] << 8) | c[0];
      }
      image->pixels[static_cast<std::size_t>(y) * width + x] = argb;
    }
  }
  // Without alpha, the AND mask says which pixels are transparent.
  if (!anyAlpha) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = hasMask ? p + maskRows + maskStride * (height - 1 - y) : nullptr;
      for (int x = 0; x < width; ++x) {
        std::uint32_t& px = image->pixels[static_cast<std::size_t>(y) * width + x];
        // One bit per pixel, highest first: x = 10 is bit 5 of byte 1. A set bit clears the pixel
        // completely, and any other pixel becomes opaque.
        const bool transparent = row && ((row[x / 8] >> (7 - x % 8)) & 1);
        px = transparent ? 0 : (px | 0xFF000000u);
      }
    }
  }
  return true;
}

}  // namespace

// The first directory entry of the wanted size decides the result; if it is damaged, a later entry
// of the same size is not tried.
bool DecodeIco(const std::vector<std::uint8_t>& b, int side, Image* image, std::string* error) {
  if (!IsIco(b)) {
    *error = "not an icon file";
    return false;
  }
  const std::size_t count = Le16(&b[4]);
  // The directory must be complete before the loop reads it: 3 images need 6 + 48 = 54 bytes.
  if (6 + 16 * count > b.size()) {
    *error = "damaged icon file (its directory is cut short)";
    return false;
  }
  std::string sizes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = &b[6 + 16 * i];
    // One byte cannot hold 256, so the directory writes it as 0.
    const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
    const std::uint32_t size = Le32(e + 8), offset = Le32(e + 12);
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(w) + " x " + std::to_string(h);
    if (w != side || h != side) continue;
    // Written as a subtraction because offset + size could wrap around in 32 bits and pass.
    if (offset > b.size() || size > b.size() - offset) {
      *error = "damaged icon file (an image lies past its end)";
      return false;
    }
    const std::uint8_t* data = &b[offset];
    bool ok;
    if (IsPng(data, size)) {
      ok = DecodePng(std::vector<std::uint8_t>(data, data + size), image, error);
    } else {
      ok = DecodeIconBitmap(data, size, image, error);
    }
    // The decoders take the size from the image data, which may differ from the directory's claim.
    if (ok && (image->width != side || image->height != side)) {
      *error = "damaged icon file (an entry is not the size its directory says)";
      return false;
    }
    return ok;
  }
  *error = "no " + std::to_string(side) + " x " + std::to_string(side) + " image in the icon (it has " +
           (sizes.empty() ? std::string("none") : sizes) + ")";
  return false;
}

bool LoadImageFile(const std::string& path, int side, Image* image, std::string* error) {
  std::string contents;
  const FileReadStatus status = ReadWholeFile(path, 64ull << 20, &contents);
  if (status != FileReadStatus::kOk) {
    *error = FileReadStatusText(status);
    return false;
  }
  const std::vector<std::uint8_t> bytes(contents.begin(), contents.end());
  // Decided by contents, so an icon named .png still loads as an icon.
  if (IsPng(bytes.data(), bytes.size())) {
    if (!DecodePng(bytes, image, error)) return false;
    // Nothing is scaled; a PNG of another size is an error. Icons need no such check here because
    // DecodeIco makes it.
    if (image->width != side || image->height != side) {
      *error = "is " + std::to_string(image->width) + " x " + std::to_string(image->height) + ", not " +
               std::to_string(side) + " x " + std::to_string(side);
      return false;
    }
    return true;
  }
  if (IsIco(bytes)) return DecodeIco(bytes, side, image, error);
  *error = "not a PNG or ICO image";
  return false;
}

// Every image must hold side x side pixels; this is not checked again. Three images of 24 give a
// width of 72, 6912 pixel bytes and a file of 6966. The largest strip the command allows, 255
// images of 256, needs 66,846,720 bytes, which fits in 32 bits.
std::vector<std::uint8_t> StripBmp(const std::vector<Image>& images, int side) {
  const std::uint32_t width = static_cast<std::uint32_t>(side) * static_cast<std::uint32_t>(images.size());
  const std::uint32_t bytes = width * static_cast<std::uint32_t>(side) * 4;
  std::vector<std::uint8_t> out;
  out.reserve(54 + bytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + bytes);
  Put32(out, 0);
  // The pixels start after the 14-byte file header and the 40-byte info header.
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, width);
  // A positive height means that the bottom row comes first, which is why the loop below counts
  // down.
  Put32(out, static_cast<std::uint32_t>(side));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);  // BI_RGB: the fourth byte is alpha by convention
  Put32(out, bytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // A BMP row spans the whole strip, so row y of every image is written before the next row
  // begins. At 4 bytes a pixel no padding is needed, and Put32 stores each pixel as blue, green,
  // red, alpha.
  for (int y = side - 1; y >= 0; --y) {
    for (const Image& image : images) {
      for (int x = 0; x < side; ++x) Put32(out, image.pixels[static_cast<std::size_t>(y) * side + x]);
    }
  }
  return out;
}

}  // namespace strip
