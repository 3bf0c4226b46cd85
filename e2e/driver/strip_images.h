// A strip of 16 x 16 menu images, read from a bitmap file or from a bitmap
// resource of a program, and compared with what the screen shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen_shot.h"

namespace e2e {

class Strip {
 public:
  bool LoadFile(const std::string& path);
  bool LoadResource(const std::string& module, int id);

  int count() const { return width_ / 16; }
  // Pixel (x, y) of image n (1-based), as 0x00BBGGRR.
  COLORREF Pixel(int n, int x, int y) const;

  // How many of image n's pixels that are not `mask` the screen shows at
  // `at` (the image's top left), and how many there are.
  struct Match {
    int matching = 0, opaque = 0;
    bool Good() const { return opaque > 0 && matching * 100 >= opaque * 95; }
    std::string Text() const { return std::to_string(matching) + " of " + std::to_string(opaque) + " pixels"; }
  };
  Match Compare(int n, const ScreenShot& shot, POINT at, COLORREF mask = RGB(255, 0, 255)) const;

 private:
  bool Read(HBITMAP bitmap);
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // top-down, 0x00RRGGBB
};

}  // namespace e2e
