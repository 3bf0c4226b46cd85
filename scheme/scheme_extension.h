// The values a scheme has beyond the thirteen colours: the colours of what the
// platform used to paint on its own (check marks, separators, grayed text, the
// popup's margins and border) and the popup options. Their defaults are the
// system colours the run-time library has always used, so a scheme that sets
// none of them draws exactly as before.
//
// In a BVSCHEME resource they travel in an extension block after the item
// table. The fixed part (64 + 8 x itemCount bytes) stays as it was: a reader
// that knows nothing of the block ignores the bytes behind the items, and a
// resource without the block reads as the defaults. The block is a chain of
// records, each a 4-byte tag, a 4-byte length (the bytes of its payload, a
// multiple of 4) and the payload; a record of an unknown tag is skipped.
// Portable: no <windows.h>, so that Bvrun, the editor and the tools share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scheme/color_value.h"

struct SchemeExtraColors {
  ColorValue checkColor;        // check mark and bullet of an unselected item
  ColorValue checkSelColor;     // ... of a selected item
  ColorValue grayTextColor;     // text and check mark of a grayed item
  ColorValue separatorColor;    // the separator's upper line
  ColorValue separator2Color;   // the separator's lower line
  ColorValue popupBackColor;    // the popup's margins (MENUINFO.hbrBack)
  ColorValue popupBorderColor;  // the popup's border, when kPopupBorderColor is set
};

constexpr int kExtraColorCount = 7;
static_assert(sizeof(SchemeExtraColors) == 4 * kExtraColorCount, "seven colours of 4 bytes");

// Popup options (bits of SchemeExtras::popupFlags).
// Ask the platform's window manager for rounded popup corners
// (DWMWA_WINDOW_CORNER_PREFERENCE = DWMWCP_ROUND); without it the corners are
// the platform's.
constexpr std::uint32_t kPopupRoundCorners = 0x1;
// Give the popup's border popupBorderColor (DWMWA_BORDER_COLOR where the
// window manager has it); without it the border is the platform's.
constexpr std::uint32_t kPopupBorderColor = 0x2;
constexpr std::uint32_t kPopupKnownFlags = kPopupRoundCorners | kPopupBorderColor;

struct SchemeExtras {
  SchemeExtraColors colors;
  std::uint32_t popupFlags;
};

// The system colours used before these values existed.
constexpr ColorValue kDefaultCheckColor = kSystemColorBase + 7;        // COLOR_MENUTEXT
constexpr ColorValue kDefaultCheckSelColor = kSystemColorBase + 14;    // COLOR_HIGHLIGHTTEXT
constexpr ColorValue kDefaultGrayTextColor = kSystemColorBase + 17;    // COLOR_GRAYTEXT
constexpr ColorValue kDefaultSeparatorColor = kSystemColorBase + 16;   // COLOR_BTNSHADOW
constexpr ColorValue kDefaultSeparator2Color = kSystemColorBase + 20;  // COLOR_BTNHIGHLIGHT
constexpr ColorValue kDefaultPopupBackColor = kSystemColorBase + 4;    // COLOR_MENU
constexpr ColorValue kDefaultPopupBorderColor = kSystemColorBase + 16; // COLOR_BTNSHADOW, the flat menu's border

constexpr SchemeExtras kDefaultSchemeExtras{
    {kDefaultCheckColor, kDefaultCheckSelColor, kDefaultGrayTextColor, kDefaultSeparatorColor,
     kDefaultSeparator2Color, kDefaultPopupBackColor, kDefaultPopupBorderColor},
    0};

bool IsDefaultExtras(const SchemeExtras& extras);
bool operator==(const SchemeExtras& a, const SchemeExtras& b);
inline bool operator!=(const SchemeExtras& a, const SchemeExtras& b) { return !(a == b); }

// The colours by index, in stored order.
inline ColorValue& ExtraColorAt(SchemeExtraColors& colors, int index) { return (&colors.checkColor)[index]; }
inline ColorValue ExtraColorAt(const SchemeExtraColors& colors, int index) { return (&colors.checkColor)[index]; }

// Record tags: four letters, read as a little-endian value ("BVXC" is the
// bytes 'B' 'V' 'X' 'C').
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}
// The extra colours in the order of SchemeExtraColors. A shorter payload
// leaves the colours it does not reach at their defaults; a longer one's
// further colours (a later version's) are skipped.
constexpr std::uint32_t kExtensionColorsTag = FourCC('B', 'V', 'X', 'C');
// The popup flags: one value; bits this version does not know are kept.
constexpr std::uint32_t kExtensionFlagsTag = FourCC('B', 'V', 'X', 'F');

constexpr std::size_t kExtensionRecordHead = 8;  // tag and length

enum class ExtensionRead {
  kAbsent,   // nothing after the item table: the defaults
  kOk,       // the block read; unknown records skipped
  kDamaged,  // the block does not hold together: the defaults, nothing of it used
};

// Reads the extension block of a BVSCHEME resource whose fixed part
// CheckSchemeResource accepted (data holds size bytes). out always ends up
// with the values to draw with: the block's, or the defaults when there is no
// block or it is damaged (a record running past the end, a length that is no
// multiple of 4, bytes left over that cannot hold a record). A record seen a
// second time is ignored: the first decides, as everywhere in a scheme.
ExtensionRead ReadSchemeExtension(const std::uint8_t* data, std::size_t size, SchemeExtras& out);

// The block for these values: empty when every value is its default, so that
// a scheme that sets none writes the resource it always wrote. Only the
// records that differ from the defaults are written.
std::vector<std::uint8_t> SerializeSchemeExtension(const SchemeExtras& extras);
