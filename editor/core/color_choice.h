// What an answer of the colour dialog does to a stored colour. The Settings
// pane and the Options dialog decide it the same way: a system colour is
// compared by its index, a plain colour by what the old value looks like now,
// so picking as a plain colour exactly what a system colour resolves to keeps
// the system colour.
#pragma once

#include <cstdint>

#include "scheme/color_value.h"

struct ColorChoice {
  bool isSystem;          // a named system colour was chosen
  std::uint32_t sysIndex; // its GetSysColor index
  std::uint32_t rgb;      // otherwise the plain colour, 0x00BBGGRR
};

// True when storing the choice would change `old`.
bool ColorChoiceChanges(ColorValue old, const ColorChoice& choice, SystemColorLookup lookup);

// The value to store for a choice.
ColorValue ColorValueOf(const ColorChoice& choice);
