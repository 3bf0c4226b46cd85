// Where the parts of a BMP file lie, read from the file alone: what the
// platform is handed to draw a file's own rows. No platform types here, so
// that damaged files are checked natively, under the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A top-down file (negative height: the top row comes first).
struct TopDownDib {
  std::size_t infoAt = 14;   // the BITMAPINFO: header, colour masks, colour table
  std::size_t infoSize = 0;  // all of it that a drawing call reads
  std::size_t pixelsAt = 0;
  std::int32_t width = 0;
  std::int32_t rows = 0;  // the height as a count of rows
};

// The parts of an uncompressed (or bit-field) top-down BMP file whose every
// part lies inside the file; nullopt for any other file.
std::optional<TopDownDib> FindTopDownDib(std::string_view file);
