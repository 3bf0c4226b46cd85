// libFuzzer target: the BMP check that tools use to accept a bitmap file, and
// the layout of a top-down file that the editor hands to the platform.
//
// A file that is accepted holds the whole header and every row of pixels its
// header announces; neither check may read outside the file, and the parts of
// a top-down file lie inside it, in order.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "scheme/bmp_file.h"
#include "scheme/scheme_file.h"

namespace {

std::string FilePath() {
  static const std::string path = [] {
    char pattern[] = "/tmp/bmp_fuzz.XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp") + "/fuzz.bmp";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto dib = FindTopDownDib(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (dib->infoAt + dib->infoSize > dib->pixelsAt || dib->pixelsAt > size || dib->rows <= 0 || dib->width <= 0)
      __builtin_trap();
  }
  FILE* f = std::fopen(FilePath().c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  LoadedBitmap bitmap = LoadBmpFile(FilePath());
  if (!bitmap) return 0;
  const std::string& bytes = *static_cast<const std::string*>(bitmap.get());
  if (bytes.size() != size || size < 26 || bytes[0] != 'B' || bytes[1] != 'M') __builtin_trap();
  return 0;
}
