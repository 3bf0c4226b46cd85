// The scheme record: style, fill, thirteen colours and the item table that gives
// menu commands one image per state. The header, colour and item blocks have the
// exact byte layout of the BVSCHEME resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scheme/color_value.h"
#include "scheme/scheme_extension.h"

struct SchemeHeader {
  std::uint32_t itemCount;
  std::uint32_t shapeSelection;  // 1 to 6
  std::uint32_t fillType;        // kFillNone, kFillHorizontal, kFillVertical, kFillPattern
};

struct SchemeColors {
  ColorValue maskColor;
  ColorValue menuColor;
  ColorValue menuSelColor;
  ColorValue textColor;
  ColorValue textSelColor;
  ColorValue menu2Color;
  ColorValue menuSel2Color;
  ColorValue frameColor;
  ColorValue imgFrameColor;
  ColorValue imgBackColor;
  ColorValue imgBack2Color;
  ColorValue imgBackSelColor;
  ColorValue imgBackSel2Color;
};

struct SchemeItem {
  std::uint32_t commandId;
  std::uint8_t images[4];  // unchecked, unchecked selected, checked, checked selected
};

static_assert(sizeof(SchemeHeader) == 12, "SchemeHeader is 12 bytes");
static_assert(sizeof(SchemeColors) == 52, "SchemeColors is 13 colours of 4 bytes");
static_assert(sizeof(SchemeItem) == 8, "SchemeItem is 8 bytes");
static_assert(offsetof(SchemeHeader, shapeSelection) == 4 && offsetof(SchemeHeader, fillType) == 8,
              "SchemeHeader field order");
static_assert(offsetof(SchemeColors, menuColor) == 4 && offsetof(SchemeColors, imgBackSel2Color) == 48,
              "SchemeColors field order");
static_assert(offsetof(SchemeItem, images) == 4, "SchemeItem images follow the id");

constexpr std::uint32_t kFillNone = 0xFFFFFFu;
constexpr std::uint32_t kFillHorizontal = 0;  // GRADIENT_FILL_RECT_H
constexpr std::uint32_t kFillVertical = 1;    // GRADIENT_FILL_RECT_V
constexpr std::uint32_t kFillPattern = 51;

constexpr int kColorCount = 13;
constexpr std::size_t kResourceHeaderSize = 64;  // header (12) + colours (52)

// The colours by index, in stored order.
inline ColorValue& ColorAt(SchemeColors& colors, int index) { return (&colors.maskColor)[index]; }
inline ColorValue ColorAt(const SchemeColors& colors, int index) { return (&colors.maskColor)[index]; }

// State numbers: 0 all four states, 1 unchecked, 2 unchecked selected,
// 3 checked, 4 checked selected. State k is byte k - 1 of the images word.
constexpr int kAllStates = 0;

// The four image numbers read as one little-endian word (0 means "no entry").
std::uint32_t ImagesWord(const SchemeItem& item);
void SetImagesWord(SchemeItem& item, std::uint32_t word);

// A pattern bitmap loaded by the editor; releasing the last reference frees it.
using LoadedBitmap = std::shared_ptr<void>;

struct Scheme {
  SchemeHeader header{};
  SchemeColors colors{};
  std::vector<SchemeItem> items;  // header.itemCount entries, in the order they got images
  std::string bitmapPath;
  std::string patternPathN;
  std::string patternPathS;
  LoadedBitmap patternBitmapN;  // never stored, never seen by the run-time library
  LoadedBitmap patternBitmapS;
  // Check marks, separators, grayed text, popup margins and border, popup
  // options: the defaults unless the scheme sets them.
  SchemeExtras extras = kDefaultSchemeExtras;
};

// Item table operations. Each leaves the resulting images word in
// currentImages (the images word of the menu item selected in the editor),
// except RemoveItemImage for a command that has no entry, which changes nothing.
std::uint32_t FindItemImages(const Scheme& scheme, std::uint32_t commandId);
void SetItemImage(Scheme& scheme, std::uint32_t commandId, unsigned image, int state,
                  std::uint32_t& currentImages);
void RemoveItemImage(Scheme& scheme, std::uint32_t commandId, int state, std::uint32_t& currentImages);

void SetDefaultColors(SchemeColors& colors);
void SetDefaultScheme(Scheme& scheme);  // header, colours, extras, empty table, no patterns

// The BVSCHEME resource: 64 + 8 x itemCount bytes, little-endian, packed.
std::vector<std::uint8_t> SerializeScheme(const SchemeHeader& header, const SchemeColors& colors,
                                          const std::vector<SchemeItem>& items);
std::vector<std::uint8_t> SerializeScheme(const Scheme& scheme);
// The whole resource as the output script compiles to: the fixed part, then
// the extension block when the scheme sets any extra value.
std::vector<std::uint8_t> SerializeSchemeResource(const Scheme& scheme);

enum class ResourceCheck { Ok, TooShortForHeader, TooShortForItems };

// Checks a resource's length against its itemCount before anything is read.
ResourceCheck CheckSchemeResource(const std::uint8_t* data, std::size_t size);

// Reads a resource into a scheme (header, colours, items and the extension
// block's values, the defaults when it has none or a damaged one; paths
// untouched). Gives false, and leaves the scheme as it was, when the fixed
// part is refused.
bool ParseSchemeResource(const std::uint8_t* data, std::size_t size, Scheme& scheme);

// The built-in scheme with which the editor draws its own menus.
const std::vector<std::uint8_t>& TorvaneResourceBytes();  // 232 bytes
Scheme TorvaneScheme();
// Its dark partner "TORVANEDARK", for the editor's menus while the system's
// apps use the dark theme: the fixed part and an extension block.
const std::vector<std::uint8_t>& TorvaneDarkResourceBytes();
Scheme TorvaneDarkScheme();
