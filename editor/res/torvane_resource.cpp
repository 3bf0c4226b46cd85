// Writes the bytes of the built-in "TORVANE" scheme, the editor's own menu
// look, and of its dark partner "TORVANEDARK" for the resource script: the
// records in scheme/torvane.cpp stay the one place where they are defined.
#include <cstdio>

#include "scheme/scheme_record.h"

namespace {

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const char* path) {
  std::FILE* out = std::fopen(path, "wb");
  if (!out) {
    std::perror(path);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) {
    std::perror(path);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: torvane_resource TORVANE-OUTPUT TORVANEDARK-OUTPUT\n");
    return 2;
  }
  if (!WriteBytes(TorvaneResourceBytes(), argv[1])) return 1;
  if (!WriteBytes(TorvaneDarkResourceBytes(), argv[2])) return 1;
  return 0;
}
