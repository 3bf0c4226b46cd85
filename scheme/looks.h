// The gallery of ready looks: a style, a fill, the thirteen colours and the
// extra values, to put on a scheme in one step (brisvel-cli new --look, the
// New Scheme dialog). A look changes how a scheme paints, never its images,
// strip or patterns. Portable data, shared by the editor and the tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scheme/scheme_record.h"

// The seventh style, after the six whose numbers and drawing stay as they
// are: the selection is a rounded area inset from the item's edges (4 pixels
// left and right, 1 pixel top and bottom), with wide padding around the text,
// in the spirit of Windows 11. A run-time library that does not know it
// draws it as style 1, as it draws every number outside 2 to 6.
constexpr std::uint32_t kStyleInset = 7;

struct Look {
  const char* name;         // what --look takes: "Classic", "Light", ...
  const char* description;  // one line for lists and help
  SchemeHeader header;      // itemCount unused (0)
  SchemeColors colors;
  SchemeExtras extras;
};

// Every look, Classic (the default scheme) first.
const std::vector<Look>& Looks();

// The look of that name (letters compared without case, "-", "_" and blanks
// ignored, so "high-contrast" finds "HighContrast"), or null.
const Look* FindLook(const std::string& name);

// Gives the scheme the look's style, fill, colours and extras; its item
// table, strip and pattern paths stay. A pattern fill is never part of a
// look, so the pattern bitmaps stay unused, not lost.
void ApplyLook(Scheme& scheme, const Look& look);

// The name of the dark partner of a scheme: Bvrun uses "BlueDark" for "Blue"
// while the system's apps use the dark theme.
std::string DarkPartnerName(const std::string& schemeName);
