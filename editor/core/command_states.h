// Which image, save and reset commands are available, decided from a small
// record of facts that the frame reads from its controls.
#pragma once

#include <cstdint>

struct CommandFacts {
  bool modified = false;               // the open project has unsaved changes
  int menuTreeCount = 0;               // items in the Menu Items tree
  bool menuTreeHasSelection = false;
  bool selectionHasParent = false;     // the selected item is below the top level
  int bitmapsButtonCount = 1;          // buttons on the Bitmaps toolbar, the no-image button included
  std::uint32_t currentImages = 0;     // the current item's images word
  int currentState = 0;                // the current item's state number, 0 to 4
  bool noImageChecked = true;          // nothing is picked
  int previewRowCount = 0;
  int previewSelectedCount = 0;
};

struct CommandStates {
  bool save = false;                 // 10004
  bool setCurrentState = false;      // 10007
  bool removeCurrentState = false;   // 10008
  bool setAllStates = false;         // 10009
  bool removeAllStates = false;      // 10010
  bool removeAllBitmaps = false;     // 10011
  bool resetColors = false;          // 10031
  bool restoreDefaults = false;      // 10024
  bool operator==(const CommandStates& o) const {
    return save == o.save && setCurrentState == o.setCurrentState && removeCurrentState == o.removeCurrentState &&
           setAllStates == o.setAllStates && removeAllStates == o.removeAllStates &&
           removeAllBitmaps == o.removeAllBitmaps && resetColors == o.resetColors &&
           restoreDefaults == o.restoreDefaults;
  }
};

CommandStates DecideCommandStates(const CommandFacts& facts);
