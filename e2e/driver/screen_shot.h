// What is on the screen: a copy of it taken at one moment, read pixel by
// pixel and saved as a bitmap file for people to look at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

class ScreenShot {
 public:
  // Copies the whole screen now.
  static ScreenShot Take();

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at a screen point as 0x00BBGGRR; CLR_INVALID outside the screen.
  COLORREF At(int x, int y) const;
  COLORREF At(POINT p) const { return At(p.x, p.y); }
  // Saves the whole screen, or only `area`, as a 24-bit bitmap file.
  bool Save(const std::string& path) const;
  bool Save(const std::string& path, const RECT& area) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // top-down rows, 0x00RRGGBB
};

bool Near(COLORREF a, COLORREF b, int tolerance);
std::string ColorText(COLORREF c);

}  // namespace e2e
