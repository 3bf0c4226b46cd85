#include "editor/core/command_states.h"

CommandStates DecideCommandStates(const CommandFacts& f) {
  CommandStates s;
  s.save = f.modified;
  // The whole-scheme commands need a loaded menu tree.
  if (f.menuTreeCount == 0) return s;
  s.removeAllBitmaps = s.resetColors = s.restoreDefaults = true;
  s.setCurrentState = s.removeCurrentState = s.setAllStates = s.removeAllStates = true;

  // The single-item commands need a selected item below the top level.
  if (!f.menuTreeHasSelection || !f.selectionHasParent) {
    s.setCurrentState = s.removeCurrentState = s.setAllStates = s.removeAllStates = false;
    return s;
  }
  // A strip without images: nothing can be set, and both removals stay offered.
  if (f.bitmapsButtonCount == 1) {
    s.setCurrentState = s.setAllStates = false;
    return s;
  }
  s.removeAllStates = f.currentImages != 0;
  s.removeCurrentState = f.currentState >= 1 && f.currentState <= 4 &&
                         ((f.currentImages >> (8 * (f.currentState - 1))) & 0xFFu) != 0;
  // Setting needs a picked image and the Preview's state rows.
  if (f.noImageChecked || f.previewRowCount == 0) {
    s.setCurrentState = s.setAllStates = false;
    return s;
  }
  s.setAllStates = true;
  s.setCurrentState = f.previewSelectedCount != 0;
  return s;
}
