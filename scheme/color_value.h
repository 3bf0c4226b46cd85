// Colours as schemes and settings store them: a plain 0x00BBGGRR value, or a
// system colour index i kept as 0x01000001 + i and resolved only when painting,
// so that menus follow the user's desktop colours.
#pragma once

#include <cstdint>

using ColorValue = std::uint32_t;

// The first value that means a system colour (index 0).
constexpr ColorValue kSystemColorBase = 0x01000001u;
// What GetColorSysIndex gives for a plain colour.
constexpr std::uint32_t kNoSystemIndex = 0xFFFFFFu;

// Looks up the current colour of a system colour index (GetSysColor in the
// Windows build); gives 0 for an index the platform does not have.
using SystemColorLookup = std::uint32_t (*)(std::uint32_t index);

constexpr bool IsSystemColor(ColorValue value) { return value >= kSystemColorBase; }

// The COLORREF to paint with.
std::uint32_t ResolveColor(ColorValue value, SystemColorLookup lookup);

// The system colour index of a value, or kNoSystemIndex for a plain colour.
std::uint32_t GetColorSysIndex(ColorValue value);

// What a colour-dialog answer becomes: the system colour when one was chosen.
ColorValue ColorValueFromChoice(bool isSystem, std::uint32_t sysIndex, std::uint32_t rgb);
