// Reading a popup menu off the screen: where its highlighted item lies and
// what colours it was painted in.
#pragma once

#include <windows.h>

#include "screen_shot.h"

namespace e2e {

struct HighlightedRow {
  bool found = false;
  RECT rect{};  // screen rectangle of the painted highlight
};

// The highlighted item of the popup window at `popup` (screen rectangle): the
// band of rows, inside the popup's border, whose middle pixel differs from
// `background`. Only the first band from the top is taken.
HighlightedRow FindHighlightedRow(const ScreenShot& shot, const RECT& popup, COLORREF background);

}  // namespace e2e
