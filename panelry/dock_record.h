// The dock record and the two list operations that reorder or search the dock
// list. The window handle type is a parameter so that the same code serves the
// library (HWND) and the native tests.
#pragma once

#include <cstdint>

#include "dock_geometry.h"

namespace panelry {

template <class Handle>
struct DockRecord {
  int32_t nOrder;  // 1-based position in the list, kept equal to it
  Handle hwndDock;
  Handle hwndClient;
  int32_t nSide;  // while floating or hidden: the side it was last docked to
  int32_t cxDock;
  int32_t cyDock;
  int32_t fVisible;
  int32_t fCloseBox;
  int32_t fDocked;
  int32_t fCaption;
  int32_t fEtched;
  Rect rcClose;    // dock-window client coordinates, set by every paint
  Rect rcCaption;  // likewise
  Rect rcDock;     // last band, frame client coordinates; never cleared
  int32_t xFloat;
  int32_t yFloat;
  int32_t cxFloat;
  int32_t cyFloat;
  char szTitle[128];
};

// Process-wide state of one drag gesture; some drops clear it, otherwise it
// carries over to the next gesture.
template <class Handle>
struct DropState {
  int32_t kind;
  int32_t side;
  Handle anchor;
  int32_t grabX;
  int32_t grabY;
};

// First record other than `self`, in list order, whose band touches M on `edge`;
// hidden and floating records count too, since their last band is kept.
template <class Handle>
Handle FindAnchor(const DockRecord<Handle>* list, int count, Handle self, Edge edge, const Rect& m) {
  for (int k = 0; k < count; ++k) {
    if (list[k].hwndDock == self) continue;
    if (TouchesEdge(list[k].rcDock, edge, m)) return list[k].hwndDock;
  }
  return Handle{};
}

// Moves the record at index `from` next to the record at index `anchor`: just
// before it when coming from the front, just after it when coming from the back.
// Records without a caption (toolbars, status bars) never move; the dragged record
// stops next to the first one in its way.
template <class Handle>
void MoveDockRec(DockRecord<Handle>* list, int count, int from, int anchor) {
  if (from == anchor || from < 0 || anchor < 0 || from >= count || anchor >= count) return;
  DockRecord<Handle> moved = list[from];
  int k;
  if (from < anchor) {
    for (k = from + 1; k < anchor && list[k].fCaption != 0; ++k) {
      list[k - 1] = list[k];
      list[k - 1].nOrder = k;
    }
    list[k - 1] = moved;
    list[k - 1].nOrder = k;
  } else {
    for (k = from - 1; k > anchor && list[k].fCaption != 0; --k) {
      list[k + 1] = list[k];
      list[k + 1].nOrder = k + 2;
    }
    list[k + 1] = moved;
    list[k + 1].nOrder = k + 2;
  }
}

}  // namespace panelry
