// Which image, save and reset commands are available, case by case.
#include <gtest/gtest.h>

#include "editor/core/command_states.h"

namespace {

// A menu item below the top level is selected, the strip has images, one is
// picked, the Preview shows its four rows and one of them is selected.
CommandFacts Everything() {
  CommandFacts f;
  f.modified = true;
  f.menuTreeCount = 12;
  f.menuTreeHasSelection = true;
  f.selectionHasParent = true;
  // The row for a strip without images sets this to 1, not 0: a single button still means that
  // there is no image to give.
  f.bitmapsButtonCount = 21;
  // One byte per state, state 1 in the lowest, so currentState 2 reads 0x02 here. A zero byte is a
  // state without an image, which turns removeCurrentState off while the strip has images.
  f.currentImages = 0x04030201;
  f.currentState = 2;
  // The flag is inverted: false means that an image is picked, and true turns both set commands
  // off.
  f.noImageChecked = false;
  f.previewRowCount = 4;
  f.previewSelectedCount = 1;
  return f;
}

// The arguments follow the columns of kCases. The last one stands for three commands that the
// table expects to go on and off together, whatever is selected, as long as the menu tree has
// entries.
CommandStates States(bool save, bool setCur, bool remCur, bool setAll, bool remAll, bool wholeScheme) {
  CommandStates s;
  s.save = save;
  s.setCurrentState = setCur;
  s.removeCurrentState = remCur;
  s.setAllStates = setAll;
  s.removeAllStates = remAll;
  s.removeAllBitmaps = s.resetColors = s.restoreDefaults = wholeScheme;
  return s;
}

struct Case {
  const char* name;
  // Edits the complete facts in place, so a row spells out just what differs from Everything().
  // The lambdas fit a plain function pointer because they capture nothing.
  void (*change)(CommandFacts&);
  CommandStates expected;
};

// In these rows save follows modified alone. Setting the current state needs a selected Preview
// row, while setting all states needs rows but no selection, which is why the last row has setCur
// false and setAll true.
const Case kCases[] = {
    {"everything in place", [](CommandFacts&) {}, States(true, true, true, true, true, true)},
    {"nothing modified", [](CommandFacts& f) { f.modified = false; }, States(false, true, true, true, true, true)},
    {"empty menu tree", [](CommandFacts& f) { f.menuTreeCount = 0; }, States(true, false, false, false, false, false)},
    {"empty tree, nothing modified", [](CommandFacts& f) { f.menuTreeCount = 0; f.modified = false; },
     States(false, false, false, false, false, false)},
    {"no selection", [](CommandFacts& f) { f.menuTreeHasSelection = false; f.selectionHasParent = false; },
     States(true, false, false, false, false, true)},
    {"top-level entry selected", [](CommandFacts& f) { f.selectionHasParent = false; },
     States(true, false, false, false, false, true)},
    // A strip without images keeps both removals on, whatever the item holds.
    {"strip without images", [](CommandFacts& f) { f.bitmapsButtonCount = 1; f.currentImages = 0; },
     States(true, false, true, false, true, true)},
    {"item without images", [](CommandFacts& f) { f.currentImages = 0; },
     States(true, true, false, true, false, true)},
    {"selected state without image", [](CommandFacts& f) { f.currentImages = 0x04030001; f.currentState = 2; },
     States(true, true, false, true, true, true)},
    {"state 4 reads the top byte", [](CommandFacts& f) { f.currentImages = 0x09000000; f.currentState = 4; },
     States(true, true, true, true, true, true)},
    {"no state picked", [](CommandFacts& f) { f.currentState = 0; }, States(true, true, false, true, true, true)},
    {"nothing picked", [](CommandFacts& f) { f.noImageChecked = true; }, States(true, false, true, false, true, true)},
    {"preview empty", [](CommandFacts& f) { f.previewRowCount = 0; f.previewSelectedCount = 0; },
     States(true, false, true, false, true, true)},
    {"no preview row selected", [](CommandFacts& f) { f.previewSelectedCount = 0; },
     States(true, false, true, true, true, true)},
};

TEST(CommandStates, DecidedFromTheFacts) {
  for (const Case& c : kCases) {
    // Built anew for each row, since the change is made in place and would otherwise carry over
    // into the rows after it.
    CommandFacts facts = Everything();
    c.change(facts);
    const CommandStates got = DecideCommandStates(facts);
    EXPECT_TRUE(got == c.expected) << c.name << ": save " << got.save << " setCur " << got.setCurrentState
                                   << " remCur " << got.removeCurrentState << " setAll " << got.setAllStates
                                   << " remAll " << got.removeAllStates << " scheme " << got.removeAllBitmaps;
  }
}

}  // namespace
