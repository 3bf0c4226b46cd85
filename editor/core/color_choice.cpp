/*
 * Tests and encodes an answer of the colour dialog.
 */
#include "editor/core/color_choice.h"

bool ColorChoiceChanges(ColorValue old, const ColorChoice& choice, SystemColorLookup lookup) {
  // Only the low 16 bits of the old index are compared.
  if (choice.isSystem) return choice.sysIndex != (GetColorSysIndex(old) & 0xFFFFu);
  return choice.rgb != ResolveColor(old, lookup);
}

ColorValue ColorValueOf(const ColorChoice& choice) {
  return ColorValueFromChoice(choice.isSystem, choice.sysIndex, choice.rgb);
}
