/*
 * Values from kSystemColorBase up carry an index, found by subtraction: 0x01000006 gives 5. With
 * no lookup function a system colour resolves to 0, black.
 */
#include "scheme/color_value.h"

std::uint32_t ResolveColor(ColorValue value, SystemColorLookup lookup) {
  if (!IsSystemColor(value)) return value;
  return lookup ? lookup(value - kSystemColorBase) : 0;
}

std::uint32_t GetColorSysIndex(ColorValue value) {
  return IsSystemColor(value) ? value - kSystemColorBase : kNoSystemIndex;
}

ColorValue ColorValueFromChoice(bool isSystem, std::uint32_t sysIndex, std::uint32_t rgb) {
  return isSystem ? kSystemColorBase + sysIndex : rgb;
}
