/*
 * Finds the highlight of a popup menu from pixels alone: one scan down the popup's centre column
 * gives the band's height, a second along its middle line gives its width.
 */
#include "popup_look.h"

namespace e2e {

HighlightedRow FindHighlightedRow(const ScreenShot& shot, const RECT& popup, COLORREF background) {
  HighlightedRow row;
  const int x = (popup.left + popup.right) / 2;
  int top = -1;
  for (int y = popup.top + 2; y < popup.bottom - 2; ++y) {
    const bool painted = !Near(shot.At(x, y), background, 8);
    if (painted && top < 0) top = y;
    // Row y is the first unpainted one, so bottom is exclusive: a band on rows 50 to 71 gives 50
    // and 72.
    if (!painted && top >= 0) {
      row.found = true;
      row.rect.top = top;
      row.rect.bottom = y;
      break;
    }
  }
  if (!row.found) return row;
  // Left and right ends along the band's middle line.
  const int mid = (row.rect.top + row.rect.bottom) / 2;
  int left = x, right = x;
  while (left - 1 > popup.left && !Near(shot.At(left - 1, mid), background, 8)) --left;
  while (right + 1 < popup.right && !Near(shot.At(right + 1, mid), background, 8)) ++right;
  row.rect.left = left;
  // Exclusive like bottom, as usual for a RECT.
  row.rect.right = right + 1;
  return row;
}

}  // namespace e2e
