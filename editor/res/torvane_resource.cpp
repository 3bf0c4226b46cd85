// Writes the bytes of the built-in "TORVANE" scheme, the editor's own menu
// look, for the resource script: the record in scheme/torvane.cpp stays the
// one place where that scheme is defined.
#include <cstdio>

#include "scheme/scheme_record.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: torvane_resource OUTPUT\n");
    return 2;
  }
  const std::vector<std::uint8_t>& bytes = TorvaneResourceBytes();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
