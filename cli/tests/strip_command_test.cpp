// brisvel-cli strip on PNG and ICO files the test writes itself: PNGs with
// alpha and with a palette, an icon with several sizes (a bitmap entry and a
// PNG entry), a damaged file, the wrong size. The same table runs natively
// (libpng) and under Wine (the platform's WIC).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/tests/temp_folder.h"
#include "cli/commands.h"
#include "cli/strip_image.h"
#include "scheme/tests/scheme_files_test_util.h"

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace {

using Bytes = std::string;

// Most significant byte first, as PNG's lengths, sizes and checksums need. The icon and bitmap
// fields go through Le16 and Le32 instead, so the two families must not be mixed.
void Be32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}
void Le16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Le32(Bytes& out, std::uint32_t v) {
  Le16(out, v & 0xFFFF);
  Le16(out, v >> 16);
}

// The bitwise CRC-32 that PNG uses, starting from all ones and inverted at the end.
std::uint32_t Crc32(const Bytes& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : data) {
    crc ^= c;
    // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// type must have at least four characters, since exactly four are read.
void Chunk(Bytes& png, const char* type, const Bytes& data) {
  Be32(png, static_cast<std::uint32_t>(data.size()));
  Bytes typed = std::string(type, 4) + data;
  png += typed;
  // The CRC covers the type and the data but not the length, hence the joined string.
  Be32(png, Crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks: a real PNG without
// needing a compressor.
Bytes Zlib(const Bytes& raw) {
  // Read as a big-endian number, the two header bytes must be a multiple of 31: 0x7801 is 30721,
  // or 31 * 991.
  Bytes z = "\x78\x01";
  std::size_t at = 0;
  // The body runs once even for empty input, because the stream needs a final block. A stored
  // block's length has 16 bits, hence the cap of 65535.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    Le16(z, static_cast<std::uint32_t>(n));
    // Each length is followed by its complement: the 272 bytes of a 16 x 16 palette image give
    // 0x0110, then 0xFEEF.
    Le16(z, static_cast<std::uint32_t>(~n & 0xFFFF));
    z += raw.substr(at, n);
    at += n;
  } while (at < raw.size());
  // Adler-32 over the uncompressed bytes. It is written big-endian, unlike the block lengths
  // above.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  return z;
}

// pixel(x, y) gives 0xAARRGGBB.
template <typename Pixel>
Bytes RgbaPng(int w, int h, Pixel pixel) {
  Bytes png = "\x89PNG\r\n\x1a\n";
  Bytes header;
  Be32(header, w);
  Be32(header, h);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  Chunk(png, "IHDR", header);
  Bytes raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = pixel(x, y);
      raw.push_back(static_cast<char>((p >> 16) & 0xFF));
      raw.push_back(static_cast<char>((p >> 8) & 0xFF));
      raw.push_back(static_cast<char>(p & 0xFF));
      // PNG stores R, G, B, A, so the alpha from the top of the value goes last.
      raw.push_back(static_cast<char>(p >> 24));
    }
  }
  Chunk(png, "IDAT", Zlib(raw));
  Chunk(png, "IEND", "");
  return png;
}

// Two palette entries, red and a fully transparent one (tRNS); the left half red.
Bytes PalettePng(int side) {
  Bytes png = "\x89PNG\r\n\x1a\n";
  Bytes header;
  Be32(header, side);
  Be32(header, side);
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette
  Chunk(png, "IHDR", header);
  Chunk(png, "PLTE", std::string("\xFF\x00\x00\x00\x00\xFF", 6));
  // One alpha per palette entry, in palette order: entry 0 opaque, entry 1 fully transparent.
  Chunk(png, "tRNS", std::string("\xFF\x00", 2));
  Bytes raw;
  for (int y = 0; y < side; ++y) {
    raw.push_back(0);
    for (int x = 0; x < side; ++x) raw.push_back(x < side / 2 ? 0 : 1);
  }
  Chunk(png, "IDAT", Zlib(raw));
  Chunk(png, "IEND", "");
  return png;
}

// A 24-bit bitmap entry of an icon, green, its AND mask making the top row transparent.
Bytes IconBitmap(int side) {
  Bytes b;
  Le32(b, 40);
  Le32(b, side);
  // An icon's bitmap header counts the colour rows and the mask rows together, so the height is
  // doubled.
  Le32(b, side * 2);
  Le16(b, 1);
  Le16(b, 24);
  for (int i = 0; i < 6; ++i) Le32(b, 0);
  // Rows are padded to four bytes: 16 pixels take 48 bytes and need no padding, 5 pixels take 15
  // and are padded to 16.
  const int stride = (side * 3 + 3) / 4 * 4;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) b += std::string("\x00\xC0\x00", 3);
    b += std::string(stride - side * 3, '\0');
  }
  const int maskStride = (side + 31) / 32 * 4;
  // A set mask bit means transparent. Row 0 is written last, which makes it the top row of the
  // picture.
  for (int y = side - 1; y >= 0; --y) b += std::string(maskStride, y == 0 ? '\xFF' : '\0');  // bottom-up
  return b;
}

// Lays out the 6-byte header, one 16-byte directory record per image, then the image data in the
// same order. Each pair holds the side of a square image and its encoded bytes.
Bytes Icon(const std::vector<std::pair<int, Bytes>>& entries) {
  Bytes ico;
  Le16(ico, 0);
  Le16(ico, 1);
  Le16(ico, static_cast<std::uint32_t>(entries.size()));
  // Offsets count from the start of the file. With two entries the first image begins at 6 + 32 =
  // 38, and a 16 x 16 IconBitmap of 872 bytes puts the second at 910.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
  for (const auto& e : entries) {
    ico.push_back(static_cast<char>(e.first & 0xFF));
    ico.push_back(static_cast<char>(e.first & 0xFF));
    ico += std::string("\x00\x00\x01\x00\x20\x00", 6);
    Le32(ico, static_cast<std::uint32_t>(e.second.size()));
    Le32(ico, offset);
    offset += static_cast<std::uint32_t>(e.second.size());
  }
  for (const auto& e : entries) ico += e.second;
  return ico;
}

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

// Runs the command inside the test process with string streams, so the exit code and both outputs
// can be checked together.
CliResult Cli(const CommandArgs& args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

// The pixel (x, y) of a written strip: 0xAARRGGBB.
std::uint32_t StripPixel(const std::string& bmp, int x, int y) {
  // Only the low 16 bits of each dimension are read, which is ample for these strips. x and y must
  // lie inside the image, as nothing here checks them.
  const int width = static_cast<unsigned char>(bmp[18]) | (static_cast<unsigned char>(bmp[19]) << 8);
  const int height = static_cast<unsigned char>(bmp[22]) | (static_cast<unsigned char>(bmp[23]) << 8);
  // Pixels start after 54 header bytes, bottom row first, and four-byte pixels need no row
  // padding. In a 48 x 16 strip, (19, 3) is at 54 + (12 * 48 + 19) * 4 = 2434.
  const std::size_t at = 54 + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
  return static_cast<unsigned char>(bmp[at]) | (static_cast<unsigned char>(bmp[at + 1]) << 8) |
         (static_cast<unsigned char>(bmp[at + 2]) << 16) | (static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24);
}

TEST(StripCommand, ImagesOfEachKindAndTheirFaults) {
  TempFolder dir;
  const auto halfAlpha = [](int x, int) { return x < 8 ? 0xFF2040E0u : 0x80FFFFFFu; };
  WriteBytes(dir.File("alpha.png"), RgbaPng(16, 16, halfAlpha));
  WriteBytes(dir.File("palette.png"), PalettePng(16));
  WriteBytes(dir.File("sizes.ico"),
             Icon({{16, IconBitmap(16)}, {32, RgbaPng(32, 32, [](int, int) { return 0xFF0000FFu; })}}));
  Bytes damaged = RgbaPng(16, 16, halfAlpha);
  // Removes the 12-byte IEND chunk and the last 18 bytes of IDAT, both checksums included. The
  // signature and header survive, so the file still passes for a PNG and fails as a damaged one.
  damaged.resize(damaged.size() - 30);
  WriteBytes(dir.File("damaged.png"), damaged);
  WriteBytes(dir.File("big.png"), RgbaPng(24, 24, halfAlpha));
  WriteBytes(dir.File("text.png"), "not an image at all");

  struct Case {
    std::vector<std::string> files;
    int size;
    const char* error;  // nullptr: written
  } cases[] = {
      {{"alpha.png", "palette.png", "sizes.ico"}, 16, nullptr},
      {{"sizes.ico"}, 32, nullptr},
      {{"damaged.png"}, 16, "damaged.png: damaged PNG"},
      {{"big.png"}, 16, "big.png: is 24 x 24, not 16 x 16"},
      {{"sizes.ico"}, 24, "sizes.ico: no 24 x 24 image in the icon (it has 16 x 16, 32 x 32)"},
      {{"text.png"}, 16, "text.png: not a PNG or ICO image"},
      {{"missing.png"}, 16, "missing.png: no such file"},
  };
  for (const Case& c : cases) {
    const std::string out = dir.File("strip.bmp");
    // Every case writes to the same path. Without this, a strip left by an earlier case would
    // break the check that a failed run writes nothing.
    std::remove(out.c_str());
    CommandArgs args{"strip", "--size", std::to_string(c.size), "--out", out};
    for (const std::string& f : c.files) args.push_back(dir.File(f));
    const CliResult r = Cli(args);
    if (c.error) {
      EXPECT_EQ(r.code, kExitError) << c.error;
      EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
      EXPECT_TRUE(ReadBytes(out).empty()) << "nothing written for " << c.error;
      continue;
    }
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::string bmp = ReadBytes(out);
    // Three 16 x 16 images make 54 + 4 * 256 * 3 = 3126 bytes. This stops the test on a mismatch,
    // because StripPixel indexes the bytes unchecked.
    ASSERT_EQ(bmp.size(), 54u + 4u * c.size * c.size * c.files.size());
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 32u) << "32 bits per pixel";
    // These checks assume the three files of the first case in their order: image i starts at x =
    // 16 * i. Another successful case of size 16 with other files would need its own checks.
    if (c.size == 16) {
      EXPECT_EQ(StripPixel(bmp, 2, 5), 0xFF2040E0u) << "opaque, colour kept";
      // Premultiplied output would turn the white into 0x808080, which the next check rules out.
      EXPECT_EQ(StripPixel(bmp, 12, 5) >> 24, 0x80u) << "half alpha kept, straight";
      EXPECT_EQ(StripPixel(bmp, 12, 5) & 0xFFFFFF, 0xFFFFFFu);
      EXPECT_EQ(StripPixel(bmp, 16 + 3, 3), 0xFFFF0000u) << "the palette's red";
      // Only alpha is compared, leaving the colour under a fully transparent pixel open.
      EXPECT_EQ(StripPixel(bmp, 16 + 12, 3) >> 24, 0u) << "the palette's transparent entry";
      EXPECT_EQ(StripPixel(bmp, 32 + 5, 5), 0xFF00C000u) << "the icon's 16 x 16 bitmap";
      EXPECT_EQ(StripPixel(bmp, 32 + 5, 0) >> 24, 0u) << "its AND mask's transparent row";
    } else {
      EXPECT_EQ(StripPixel(bmp, 10, 10), 0xFF0000FFu) << "the icon's 32 x 32 PNG";
    }
  }

  // A folder: its images in the order of their names.
  TempFolder icons;
  // Written in reverse name order, so that creation order is less likely to pass for sorting. The
  // text file must not make the run fail.
  WriteBytes(icons.File("b_second.png"), RgbaPng(16, 16, [](int, int) { return 0xFF00FF00u; }));
  WriteBytes(icons.File("a_first.png"), RgbaPng(16, 16, [](int, int) { return 0xFFFF0000u; }));
  WriteBytes(icons.File("readme.txt"), "not an image");
  const std::string out = dir.File("folder.bmp");
  const CliResult r = Cli({"strip", "--size", "16", "--out", out, icons.Path().string()});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const std::string bmp = ReadBytes(out);
  EXPECT_EQ(StripPixel(bmp, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(StripPixel(bmp, 16, 0), 0xFF00FF00u);

  // alpha.png was accepted above, so the size and then the absent --out are what these two runs
  // get wrong.
  EXPECT_EQ(Cli({"strip", "--size", "0", "--out", out, dir.File("alpha.png")}).code, kExitError);
  EXPECT_EQ(Cli({"strip", "--size", "16", dir.File("alpha.png")}).code, kExitError) << "--out missing";
}

}  // namespace
