/*
 * Edits the item table of a scheme, resets a scheme to its defaults, and turns it into resource
 * bytes and back. Whatever changes the length of the table also updates header.itemCount, and
 * edits hand the resulting images word back through currentImages. Writing puts the fixed part
 * first and then the extension block, which is empty when the extras have nothing to record.
 * Reading checks the length first and collects the items aside before it changes the scheme.
 */
#include "scheme/scheme_record.h"

#include <cstring>

#include "base/little_endian.h"

namespace {

// The pointer leads into the vector's own storage, so it holds only until an entry is added or
// erased. If an id occurs twice, the first entry wins.
SchemeItem* FindEntry(Scheme& scheme, std::uint32_t commandId) {
  for (SchemeItem& item : scheme.items)
    if (item.commandId == commandId) return &item;
  return nullptr;
}


}  // namespace

// The images word is the four image numbers as one little-endian value.

std::uint32_t FindItemImages(const Scheme& scheme, std::uint32_t commandId) {
  // An entry whose four images are all 0 also gives 0, so the caller cannot tell it from a command
  // without an entry.
  for (const SchemeItem& item : scheme.items)
    if (item.commandId == commandId) return ImagesWord(item);
  return 0;
}

void SetItemImage(Scheme& scheme, std::uint32_t commandId, unsigned image, int state,
                  std::uint32_t& currentImages) {
  SchemeItem* entry = FindEntry(scheme, commandId);
  if (!entry) {
    scheme.items.push_back(SchemeItem{commandId, {0, 0, 0, 0}});
    scheme.header.itemCount = static_cast<std::uint32_t>(scheme.items.size());
    // Taken after push_back, which may move the whole table to new storage.
    entry = &scheme.items.back();
  }
  // An image number is one byte: numbers above 255 cannot be expressed.
  const auto n = static_cast<std::uint8_t>(image);
  if (state == kAllStates) {
    for (std::uint8_t& b : entry->images) b = n;
  } else if (state >= 1 && state <= 4) {
    // On a new entry, state 3 with image 7 gives the bytes 0, 0, 7, 0, which is the word
    // 0x00070000.
    entry->images[state - 1] = n;
  }
  currentImages = ImagesWord(*entry);
}

void RemoveItemImage(Scheme& scheme, std::uint32_t commandId, int state, std::uint32_t& currentImages) {
  // Command 0 together with all states means the whole table, so this is settled before the search
  // for a single entry.
  if (commandId == 0 && state == kAllStates) {
    scheme.items.clear();
    // clear() keeps the capacity; this asks for the memory to be given back.
    scheme.items.shrink_to_fit();
    scheme.header.itemCount = 0;
    currentImages = 0;
    return;
  }
  for (auto it = scheme.items.begin(); it != scheme.items.end(); ++it) {
    if (it->commandId != commandId) continue;
    if (state == kAllStates) {
      // erase() invalidates the iterator, which is why the function returns below without
      // advancing the loop.
      scheme.items.erase(it);
      scheme.header.itemCount = static_cast<std::uint32_t>(scheme.items.size());
      currentImages = 0;
    } else if (state >= 1 && state <= 4) {
      // The entry stays even when its word drops to 0: it is still counted and written.
      it->images[state - 1] = 0;
      currentImages = ImagesWord(*it);
    }
    return;
  }
}

void SetDefaultColors(SchemeColors& colors) {
  constexpr ColorValue kMenu = kSystemColorBase + 4;        // COLOR_MENU
  constexpr ColorValue kHighlight = kSystemColorBase + 13;  // COLOR_HIGHLIGHT
  constexpr ColorValue kMenuText = kSystemColorBase + 7;    // COLOR_MENUTEXT
  colors.maskColor = 0x00FF00FF;
  colors.menuColor = colors.menu2Color = colors.imgBackColor = colors.imgBack2Color = kMenu;
  colors.menuSelColor = colors.menuSel2Color = colors.imgBackSelColor = colors.imgBackSel2Color = kHighlight;
  colors.textColor = colors.textSelColor = kMenuText;
  colors.frameColor = colors.imgFrameColor = 0x00000000;
}

// bitmapPath is the one field that keeps its value. The pattern bitmaps lose only this scheme's
// reference, so another holder keeps them alive.
void SetDefaultScheme(Scheme& scheme) {
  scheme.header.itemCount = 0;
  scheme.header.shapeSelection = 1;
  scheme.header.fillType = kFillNone;
  scheme.items.clear();
  SetDefaultColors(scheme.colors);
  scheme.extras = kDefaultSchemeExtras;
  scheme.patternBitmapN.reset();
  scheme.patternBitmapS.reset();
  scheme.patternPathN.clear();
  scheme.patternPathS.clear();
}

// Two items give 64 + 8 x 2 = 80 bytes. The colours start at 12 and end at 12 + 4 x 13 = 64, where
// the items begin.
std::vector<std::uint8_t> SerializeScheme(const SchemeHeader& header, const SchemeColors& colors,
                                          const std::vector<SchemeItem>& items) {
  // itemCount always tells the real number of entries written.
  std::vector<std::uint8_t> out(kResourceHeaderSize + 8 * items.size());
  WriteLe32(&out[0], static_cast<std::uint32_t>(items.size()));
  WriteLe32(&out[4], header.shapeSelection);
  WriteLe32(&out[8], header.fillType);
  for (int i = 0; i < kColorCount; ++i) WriteLe32(&out[12 + 4 * i], ColorAt(colors, i));
  std::size_t at = kResourceHeaderSize;
  for (const SchemeItem& item : items) {
    WriteLe32(&out[at], item.commandId);
    std::memcpy(&out[at + 4], item.images, 4);
    at += 8;
  }
  return out;
}

std::vector<std::uint8_t> SerializeScheme(const Scheme& scheme) {
  return SerializeScheme(scheme.header, scheme.colors, scheme.items);
}

std::vector<std::uint8_t> SerializeSchemeExtension(const SchemeExtras& extras) {
  std::vector<std::uint8_t> out;
  // Appends one record: tag, length, values. The length counts the bytes of the values without the
  // head, so a single flags word has length 4.
  auto record = [&out](std::uint32_t tag, const std::uint32_t* values, std::size_t count) {
    const std::size_t start = out.size();
    out.resize(start + kExtensionRecordHead + 4 * count);
    WriteLe32(&out[start], tag);
    WriteLe32(&out[start + 4], static_cast<std::uint32_t>(4 * count));
    for (std::size_t i = 0; i < count; ++i) WriteLe32(&out[start + kExtensionRecordHead + 4 * i], values[i]);
  };
  // One differing colour is enough to write all the extra colours, because the record has no way
  // to name a single one.
  bool colorsDefault = true;
  for (int i = 0; i < kExtraColorCount; ++i) {
    if (ExtraColorAt(extras.colors, i) != ExtraColorAt(kDefaultSchemeExtras.colors, i)) colorsDefault = false;
  }
  if (!colorsDefault) {
    std::uint32_t values[kExtraColorCount];
    for (int i = 0; i < kExtraColorCount; ++i) values[i] = ExtraColorAt(extras.colors, i);
    record(kExtensionColorsTag, values, kExtraColorCount);
  }
  if (extras.popupFlags != 0) record(kExtensionFlagsTag, &extras.popupFlags, 1);
  return out;
}

std::vector<std::uint8_t> SerializeSchemeResource(const Scheme& scheme) {
  std::vector<std::uint8_t> out = SerializeScheme(scheme);
  const std::vector<std::uint8_t> extension = SerializeSchemeExtension(scheme.extras);
  out.insert(out.end(), extension.begin(), extension.end());
  return out;
}

bool ParseSchemeResource(const std::uint8_t* data, std::size_t size, Scheme& scheme) {
  if (CheckSchemeResource(data, size) != ResourceCheck::Ok) return false;
  const std::uint32_t count = ReadLe32(data);
  // Filled aside, so that a failed allocation leaves the scheme as it was.
  std::vector<SchemeItem> items(count);
  for (std::uint32_t k = 0; k < count; ++k) {
    // The cast widens k before the multiplication, so the offset does not wrap at 32 bits where
    // size_t is larger.
    const std::uint8_t* entry = data + kResourceHeaderSize + 8 * static_cast<std::size_t>(k);
    items[k].commandId = ReadLe32(entry);
    std::memcpy(items[k].images, entry + 4, 4);
  }
  scheme.header.itemCount = count;
  scheme.header.shapeSelection = ReadLe32(data + 4);
  scheme.header.fillType = ReadLe32(data + 8);
  for (int i = 0; i < kColorCount; ++i) ColorAt(scheme.colors, i) = ReadLe32(data + 12 + 4 * i);
  scheme.items = std::move(items);
  ReadSchemeExtension(data, size, scheme.extras);
  return true;
}
