/*
 * Checks a running demo program by what it paints: its menus are opened with real keys and pixels
 * of screen shots are compared with a table of expected values. Colours in that table are resolved
 * first, and the scheme resources are checked in the executable before it starts. The first File
 * menu shot then yields the position of the New item, found by its image, and the later pixel
 * samples are offsets from it. The popup therefore has to open at the same place each time, so the
 * window must not move during the run.
 */
#include "demo_check.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "program_windows.h"
#include "screen_shot.h"
#include "strip_images.h"
#include "user_input.h"

namespace e2e {
namespace {

// Reads pairs until one fails to parse, so a malformed value ends the reading there. Values are
// decimal, a repeated key keeps its last value, and an unreadable file gives an empty map.
std::map<std::string, unsigned long> ReadFacts(const std::string& path) {
  std::map<std::string, unsigned long> facts;
  std::ifstream in(path);
  std::string key;
  unsigned long value = 0;
  while (in >> key >> value) facts[key] = value;
  return facts;
}

// #32768 is the system's window class for popup menus. Gives null when none shows within three
// seconds.
HWND OpenPopup(const Program& demo) {
  return WaitForWindow([&] { return demo.TopWindow("#32768"); }, 3000);
}

// Where image n of the strip shows inside a window, searched pixel by pixel.
POINT FindImage(const ScreenShot& shot, const RECT& area, const Strip& strip, int n) {
  // The bounds keep the whole 16 by 16 image inside the area. Rows are scanned from the top, so
  // the topmost match wins, and -1,-1 means that there was none.
  for (int y = area.top; y + 16 <= area.bottom; ++y)
    for (int x = area.left; x + 16 <= area.right; ++x)
      if (strip.Compare(n, shot, POINT{x, y}).Good()) return POINT{x, y};
  return POINT{-1, -1};
}

std::string Colour(unsigned long c) { return ColorText(static_cast<COLORREF>(c)); }

// A colour fact as a scheme stores it: 0x00BBGGRR, or a system colour index i
// kept as 0x01000001 + i, which means what the platform shows for it now.
void ResolveColours(std::map<std::string, unsigned long>& facts) {
  constexpr unsigned long kSystemColorBase = 0x01000001ul;
  for (const char* key : {"columnFrame", "selectionFrame", "selectionStart", "selectionEnd"}) {
    auto found = facts.find(key);
    // Plain colours end at 0x00FFFFFF and stay below the base, so they pass unchanged. 0x0100000E
    // is index 13, COLOR_HIGHLIGHT, and is replaced by the colour in use on this machine.
    if (found == facts.end() || found->second < kSystemColorBase) continue;
    const unsigned long resolved = GetSysColor(static_cast<int>(found->second - kSystemColorBase));
    std::printf("   %s: system colour %lu is %s here\n", key, found->second - kSystemColorBase,
                Colour(resolved).c_str());
    found->second = resolved;
  }
}

// A scheme the demo must carry besides the one it shows: its BVSCHEME
// resource found by its name, as Bvrun finds it, with the style and fill
// given and the length its item count makes.
void CheckSchemeResource(const std::string& demoPath, const ExpectedScheme& expected, Steps& steps) {
  HMODULE module = LoadLibraryExA(demoPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  steps.Require(module != nullptr, "demo.exe opens as a data file");
  // Each step depends on the one before it: a resource that isn't found ends as null values and
  // size 0, which the check below reports. The pointer refers to the mapped module, so it is valid
  // just until FreeLibrary.
  HRSRC found = FindResourceA(module, expected.name.c_str(), "BVSCHEME");
  const DWORD size = found ? SizeofResource(module, found) : 0;
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* values = loaded ? static_cast<const DWORD*>(LockResource(loaded)) : nullptr;
  // Twelve bytes cover the three DWORDs read below: item count, style and fill.
  steps.Check(values != nullptr && size >= 12, "demo.exe carries the BVSCHEME resource \"" + expected.name + "\"");
  if (values != nullptr && size >= 12) {
    std::printf("   \"%s\": %lu bytes, %lu item(s), style %lu, fill %lu\n", expected.name.c_str(),
                static_cast<unsigned long>(size), static_cast<unsigned long>(values[0]),
                static_cast<unsigned long>(values[1]), static_cast<unsigned long>(values[2]));
    // Five items, for example, make 64 + 40 = 104 bytes.
    steps.Check(size == 64 + 8 * values[0], "its length is 64 bytes and 8 per item");
    steps.Check(values[1] == expected.style && values[2] == expected.fill,
                "with style " + std::to_string(expected.style) + " and fill " + std::to_string(expected.fill));
  }
  FreeLibrary(module);
}

// The project's second scheme, Weave, with its defaults: picked from the View
// menu, it gives New (whose item starts at left, top) no image and a plain
// highlight.
void CheckWeave(const Program& demo, const Strip& strip, int left, int top, int selectedImage, int normalImage,
                const DemoPaths& paths, Steps& steps) {
  // The item rows are 22 pixels high, so 11 down is the middle of New.
  const int mid = top + 11;
  steps.Begin("the second scheme: View, Scheme Weave, then the File menu again");
  Chord({VK_MENU}, 'V');
  steps.Require(OpenPopup(demo) != nullptr, "Alt+V opens the View menu");
  PressKey('W');
  Settle(400);
  Chord({VK_MENU}, 'F');
  HWND popup = OpenPopup(demo);
  steps.Require(popup != nullptr, "Alt+F opens the File menu");
  Settle(400);
  ScreenShot shot = ScreenShot::Take();
  shot.Save(paths.shots + "\\14_demo_weave.bmp");
  // Both of New's images are tried at the place where the first scheme drew one, 3 pixels into the
  // item, so neither the selected nor the normal image may remain.
  steps.Check(!strip.Compare(selectedImage, shot, POINT{left + 3, top + 3}).Good() &&
                  !strip.Compare(normalImage, shot, POINT{left + 3, top + 3}).Good(),
              "the new scheme Weave gives New no image");
  // One sample lies next to the left edge and one well inside. The same highlight colour at both
  // rules out a separate image column at the left.
  steps.Check(Near(shot.At(left + 1, mid), GetSysColor(COLOR_HIGHLIGHT), 24) &&
                  Near(shot.At(left + 60, mid), GetSysColor(COLOR_HIGHLIGHT), 24),
              "its default style highlights New in the highlight colour, solid and unframed");
  // The first Escape closes the popup, the second leaves the menu bar, so that the next keys reach
  // the window in its normal state.
  PressKey(VK_ESCAPE);
  PressKey(VK_ESCAPE);
}

}  // namespace

// Runs the steps in a fixed order, each building on the state the last one left on screen. If the
// function is left early, the destructor of `demo` ends the process.
void RunDemoCheck(const DemoPaths& paths, Steps& steps) {
  steps.Begin("start the demo application built from the output script");
  auto facts = ReadFacts(paths.previewFacts);
  // These two keys stand for a complete table. The keys read later through facts[...] give 0 when
  // they are absent.
  steps.Require(facts.count("selectionEnd") && facts.count("imageSelected"), "the expected look is read");
  ResolveColours(facts);
  for (const ExpectedScheme& scheme : paths.otherSchemes) CheckSchemeResource(paths.demo, scheme, steps);
  Strip strip;
  steps.Require(strip.LoadFile(paths.strip), "the strip is readable");
  Program demo;
  steps.Require(demo.Start(paths.demo, "", ""), "demo.exe starts");
  HWND window = WaitForWindow([&] { return demo.TopWindow("BrisvelDemoWindow"); }, 20000);
  steps.Require(window != nullptr, "its window shows");
  demo.WaitIdle(3000);
  Settle(500);
  const RECT client = ScreenRect(window);
  // Keyboard input goes to the foreground window; a click in the middle of the client area makes
  // the demo that window before the first Alt chord.
  Click(POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2});

  steps.Begin("open the File menu by keyboard: New highlighted, drawn by the scheme Blue");
  Chord({VK_MENU}, 'F');
  HWND popup = OpenPopup(demo);
  steps.Require(popup != nullptr, "Alt+F opens the File menu");
  Settle(400);
  ScreenShot shot = ScreenShot::Take();
  shot.Save(paths.shots + "\\12_demo_file_menu.bmp");
  const RECT area = ScreenRect(popup);
  const int selectedImage = static_cast<int>(facts["imageSelected"]);
  const int normalImage = static_cast<int>(facts["imageNormal"]);
  // The image serves as the anchor: finding it on screen avoids having to compute the popup's
  // border and item offsets.
  const POINT image = FindImage(shot, area, strip, selectedImage);
  steps.Require(image.x >= 0, "the highlighted New shows strip image " + std::to_string(selectedImage) +
                                  " (its image when selected)");
  // Bvrun puts the image 3 pixels into the item; the Preview 3 pixels further in.
  const int left = image.x - 3, top = image.y - 3, mid = top + 11;
  std::printf("   New's item starts at %d,%d\n", left, top);
  // With the image found at 103,53 the item starts at 100,50 and mid is 61. The column frame is
  // then expected at x 100, the gap at 123 and the selection frame at 124.
  steps.Check(Near(shot.At(left, mid), static_cast<COLORREF>(facts["columnFrame"]), 8),
              "style 3: the occupied image column is framed in the expected colour " + Colour(facts["columnFrame"]));
  steps.Check(Near(shot.At(left + 24, mid), static_cast<COLORREF>(facts["selectionFrame"]), 8),
              "the selection beside it is framed in the expected colour " + Colour(facts["selectionFrame"]));
  steps.Check(!Near(shot.At(left + 23, mid), static_cast<COLORREF>(facts["selectionFrame"]), 8),
              "with the menu colour between column and selection");
  // Follows the top line of the frame, which has one colour throughout, whereas the middle row
  // changes along the gradient. It stops on the last frame pixel, so right - 1 is the last pixel
  // inside.
  int right = left + 24;
  while (Near(shot.At(right + 1, top), static_cast<COLORREF>(facts["selectionFrame"]), 8)) ++right;
  const COLORREF start = shot.At(left + 25, mid), end = shot.At(right - 1, mid);
  std::printf("   selection x %d..%d: %s to %s\n", left + 25, right - 1, ColorText(start).c_str(), ColorText(end).c_str());
  steps.Check(right - left > 60, "the selection runs across the item");
  steps.Check(Near(start, static_cast<COLORREF>(facts["selectionStart"]), 24),
              "the horizontal gradient starts in the expected colour " + Colour(facts["selectionStart"]));
  steps.Check(Near(end, static_cast<COLORREF>(facts["selectionEnd"]), 40),
              "and ends in the expected colour " + Colour(facts["selectionEnd"]));
  // With left 100 and right 260 this samples x 192. The check needs a scheme whose two gradient
  // colours differ clearly: if they are close, the middle matches both and it fails.
  const COLORREF middle = shot.At((left + 25 + right) / 2, top + 2);
  steps.Check(!Near(middle, start, 24) && !Near(middle, end, 24), "halfway it is neither end's colour: a gradient (" +
                                                                        ColorText(middle) + ")");

  steps.Begin("Down: New unselected shows the other image, Open highlighted");
  PressKey(VK_DOWN);
  Settle(400);
  shot = ScreenShot::Take();
  shot.Save(paths.shots + "\\13_demo_file_menu_down.bmp");
  // The popup has stayed open since the first shot, so the same coordinates still hold.
  const Strip::Match normal = strip.Compare(normalImage, shot, POINT{left + 3, top + 3});
  steps.Check(normal.Good(), "New, not highlighted, shows strip image " + std::to_string(normalImage) + " (" +
                                 normal.Text() + ")");
  steps.Check(!Near(shot.At(left + 24, mid), static_cast<COLORREF>(facts["selectionFrame"]), 8),
              "and has no selection frame");
  // Open is the next row, 22 pixels down: with mid 61 it is sampled at 83. Having no image, its
  // selection begins at the item's left edge instead of 24 pixels in.
  const int openMid = mid + 22;
  steps.Check(Near(shot.At(left, openMid), static_cast<COLORREF>(facts["selectionFrame"]), 8),
              "Open, highlighted and without image, is framed whole from its left edge");
  steps.Check(Near(shot.At(left + 2, openMid), static_cast<COLORREF>(facts["selectionStart"]), 24),
              "its selection starts in the gradient's first colour");
  // Optional: without this key the third item goes unchecked. Its image is expected two rows below
  // New's, at top + 47.
  if (facts.count("imageSave")) {
    const int saveImage = static_cast<int>(facts["imageSave"]);
    const Strip::Match save = strip.Compare(saveImage, shot, POINT{left + 3, top + 2 * 22 + 3});
    steps.Check(save.Good(), "Save, the third item, shows strip image " + std::to_string(saveImage) + " (" +
                                 save.Text() + ")");
  }
  PressKey(VK_ESCAPE);
  PressKey(VK_ESCAPE);

  // The second scheme is looked at only when the project has one named Weave.
  if (facts.count("weave") == 0 || facts["weave"] != 0) CheckWeave(demo, strip, left, top, selectedImage, normalImage, paths, steps);

  steps.Begin("close the demo");
  Chord({VK_MENU}, VK_F4);
  // WaitForExit gives -1 if the demo is still running after ten seconds, which fails the check
  // just as a nonzero exit code does.
  const int code = demo.WaitForExit(10000);
  steps.Check(code == 0, "Alt+F4 ends it with exit code 0 (" + std::to_string(code) + ")");
}

}  // namespace e2e
