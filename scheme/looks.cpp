/*
 * Builds the gallery of ready looks on first use, finds one by a loosely spelled name and puts its
 * values on a scheme. MakeLooks fills a vector that Looks keeps until the program ends, and
 * FindLook returns a pointer into it, so callers may hold that pointer but must not free it.
 * ApplyLook then copies from the look to the scheme. Colours are either fixed values made by Rgb
 * or system colour references made by Sys.
 */
#include "scheme/looks.h"

namespace {

constexpr ColorValue Sys(std::uint32_t index) { return kSystemColorBase + index; }
// Written as the #RRGGBB users read; stored as 0x00BBGGRR.
constexpr ColorValue Rgb(std::uint32_t rrggbb) {
  // Swaps the outer bytes: 0xCCE8FF becomes 0x00FFE8CC, with red moved to the low byte, green left
  // in place and blue moved up to bits 16 to 23.
  return (rrggbb >> 16 & 0xFFu) | (rrggbb & 0xFF00u) | (rrggbb & 0xFFu) << 16;
}

// System colour indexes, as GetSysColor takes them.
constexpr std::uint32_t kWindow = 5, kWindowText = 8, kHighlight = 13, kHighlightText = 14, kGrayText = 17;

// Reads the same in both byte orders, so it needs no Rgb.
constexpr ColorValue kMagenta = 0x00FF00FF;

// One colour set per look: the base (menu, menu2, image back, image back 2),
// the selection (menu selected, its second colour, the selected image back
// and its second colour), the texts and the frames.
SchemeColors Colors(ColorValue base, ColorValue selected, ColorValue text, ColorValue textSel, ColorValue frame,
                    ColorValue imageBack, ColorValue imageFrame) {
  // The values are matched to the members by position, so their order must follow SchemeColors,
  // not this function's parameters: the image frame goes before the image back here. Both colours
  // of every gradient pair are equal.
  return SchemeColors{kMagenta, base,      selected,  text,       textSel,  base,     selected,
                      frame,    imageFrame, imageBack, imageBack, selected, selected};
}

std::vector<Look> MakeLooks() {
  std::vector<Look> looks;
  {
    // Classic takes its values from SetDefaultScheme instead of repeating them, so the two cannot
    // drift apart.
    Scheme classic;
    SetDefaultScheme(classic);
    looks.push_back(Look{"Classic", "the default scheme: the system's menu and highlight colours", classic.header,
                         classic.colors, kDefaultSchemeExtras});
  }
  looks.push_back(Look{
      "Light", "white menus, a light blue framed selection, thin grey lines", SchemeHeader{0, 2, kFillNone},
      Colors(Rgb(0xF9F9F9), Rgb(0xCCE8FF), Rgb(0x000000), Rgb(0x000000), Rgb(0x99D1FF), Rgb(0xF0F0F0),
             Rgb(0x99D1FF)),
      SchemeExtras{{Rgb(0x000000), Rgb(0x000000), Rgb(0x6D6D6D), Rgb(0xD7D7D7), Rgb(0xF9F9F9), Rgb(0xF9F9F9),
                    Rgb(0xCCCCCC)},
                   kPopupBorderColor}});
  looks.push_back(Look{
      "Dark", "dark grey menus with light text, check marks and lines in the dark colours",
      SchemeHeader{0, 1, kFillNone},
      Colors(Rgb(0x2B2B2B), Rgb(0x414141), Rgb(0xF2F2F2), Rgb(0xFFFFFF), Rgb(0x5A5A5A), Rgb(0x2B2B2B),
             Rgb(0x5A5A5A)),
      SchemeExtras{{Rgb(0xF2F2F2), Rgb(0xFFFFFF), Rgb(0x7A7A7A), Rgb(0x505050), Rgb(0x2B2B2B), Rgb(0x2B2B2B),
                    Rgb(0x454545)},
                   kPopupBorderColor}});
  // Apart from the mask colour, every colour here goes through Sys; one fixed Rgb value would stay
  // put when the user changes the theme.
  looks.push_back(Look{
      "HighContrast", "system colours only: follows the user's high-contrast theme", SchemeHeader{0, 2, kFillNone},
      Colors(Sys(kWindow), Sys(kHighlight), Sys(kWindowText), Sys(kHighlightText),
             Sys(kWindowText), Sys(kWindow), Sys(kWindowText)),
      SchemeExtras{{Sys(kWindowText), Sys(kHighlightText), Sys(kGrayText), Sys(kWindowText),
                    Sys(kWindow), Sys(kWindow), Sys(kWindowText)},
                   kPopupBorderColor}});
  looks.push_back(Look{
      "Windows11", "light menus, a rounded selection inset from the edges, rounded popup corners",
      SchemeHeader{0, kStyleInset, kFillNone},
      // The frame has the selection's colour: the inset selection shows no edge.
      Colors(Rgb(0xF9F9F9), Rgb(0xE8E8E8), Rgb(0x1A1A1A), Rgb(0x1A1A1A), Rgb(0xE8E8E8), Rgb(0xF9F9F9),
             Rgb(0xE8E8E8)),
      SchemeExtras{{Rgb(0x1A1A1A), Rgb(0x1A1A1A), Rgb(0x8A8A8A), Rgb(0xE5E5E5), Rgb(0xF9F9F9), Rgb(0xF9F9F9),
                    Rgb(0xE0E0E0)},
                   kPopupRoundCorners | kPopupBorderColor}});
  return looks;
}

char Folded(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Reduces a name to the form in which names are compared: "High_Contrast" and "high contrast" both
// give "highcontrast".
std::string Key(const std::string& name) {
  std::string key;
  for (char c : name) {
    if (c != '-' && c != '_' && c != ' ') key += Folded(c);
  }
  return key;
}

}  // namespace

const std::vector<Look>& Looks() {
  // Built once and const, so the vector never reallocates and pointers to its elements stay valid.
  static const std::vector<Look> looks = MakeLooks();
  return looks;
}

const Look* FindLook(const std::string& name) {
  const std::string key = Key(name);
  // The loop variable must stay a reference, because its address is returned. An empty name, or
  // one of separators alone, gives an empty key and matches no look.
  for (const Look& look : Looks()) {
    if (Key(look.name) == key) return &look;
  }
  return nullptr;
}

void ApplyLook(Scheme& scheme, const Look& look) {
  // The header is copied member by member: assigning it whole would also bring the look's
  // itemCount of 0, which would no longer match the scheme's item table.
  scheme.header.shapeSelection = look.header.shapeSelection;
  scheme.header.fillType = look.header.fillType;
  scheme.colors = look.colors;
  scheme.extras = look.extras;
}

std::string DarkPartnerName(const std::string& schemeName) { return schemeName + "Dark"; }
