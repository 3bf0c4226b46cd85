/*
 * Turns the values of a scheme into command-line text and back, and checks item image numbers
 * against the bitmap strip. Colours are found by name through two tables whose positions are the
 * indexes into the scheme's colour records. The parsing functions write their result only on
 * success and return false otherwise; ParseColor and ParseItem also give a reason. ReadStrip
 * supplies the image count of a strip, the kind of number that ImagesBeyondStrip compares the
 * items with.
 */
#include "cli/scheme_values.h"

#include <cstdio>

#include "base/hex_digit.h"
#include "base/numbers.h"
#include "base/system_colors.h"
#include "scheme/file_messages.h"
#include "scheme/looks.h"
#include "scheme/scheme_file.h"

namespace cli_support {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

const char* const kStateNames[4] = {"unchecked", "unchecked selected", "checked", "checked selected"};

}  // namespace

// The position of a name is its colour's index for ColorAt, so the order must not change on its
// own. The list needs kColorCount names: a shorter one would leave null pointers, from which no
// string can be made for SameNoCase.
const char* const kColorNames[kColorCount] = {
    "mask",           "menu",           "menu-selected",         "text",
    "text-selected",  "menu2",          "menu-selected2",        "frame",
    "image-frame",    "image-back",     "image-back2",           "image-back-selected",
    "image-back-selected2",
};

int ColorIndex(const std::string& name) {
  for (int i = 0; i < kColorCount; ++i) {
    if (SameNoCase(name, kColorNames[i])) return i;
  }
  return -1;
}

const char* const kExtraColorNames[kExtraColorCount] = {
    "check", "check-selected", "gray-text", "separator", "separator2", "popup-back", "popup-border",
};

// The pointer leads into the caller's scheme, so writing through it changes that scheme, and it is
// good only as long as the scheme is.
ColorValue* ColorByName(Scheme& scheme, const std::string& name) {
  const int index = ColorIndex(name);
  if (index >= 0) return &ColorAt(scheme.colors, index);
  for (int i = 0; i < kExtraColorCount; ++i) {
    if (SameNoCase(name, kExtraColorNames[i])) return &ExtraColorAt(scheme.extras.colors, i);
  }
  return nullptr;
}

std::string AllColorNames() {
  std::string names;
  for (const char* n : kColorNames) names += std::string(names.empty() ? "" : ", ") + n;
  for (const char* n : kExtraColorNames) names += std::string(", ") + n;
  return names;
}

std::string NoSuchLook() {
  std::string names;
  for (const Look& look : Looks()) names += std::string(names.empty() ? "" : ", ") + look.name;
  return "no such look (give one of " + names + ")";
}

namespace {

// Sets or clears the one bit and leaves the others in flags alone, so corners and border can share
// a value. Any other text returns false with flags unchanged.
bool ParseFlag(const std::string& text, const char* on, std::uint32_t bit, std::uint32_t* flags) {
  if (SameNoCase(text, on)) {
    *flags |= bit;
    return true;
  }
  if (SameNoCase(text, "system")) {
    *flags &= ~bit;
    return true;
  }
  return false;
}

}  // namespace

bool ParsePopupCorners(const std::string& text, std::uint32_t* flags) {
  return ParseFlag(text, "round", kPopupRoundCorners, flags);
}
bool ParsePopupBorder(const std::string& text, std::uint32_t* flags) {
  return ParseFlag(text, "color", kPopupBorderColor, flags);
}
std::string FormatPopupCorners(std::uint32_t flags) { return flags & kPopupRoundCorners ? "round" : "system"; }
std::string FormatPopupBorder(std::uint32_t flags) { return flags & kPopupBorderColor ? "color" : "system"; }

// For example, 0x00FF8000 comes out as #0080FF. A system colour without a known name, or another
// value above 24 bits, is shown as the stored hexadecimal, so no bit is lost.
std::string FormatColor(ColorValue value) {
  char buf[32];
  if (IsSystemColor(value)) {
    const std::uint32_t index = GetColorSysIndex(value);
    if (const char* name = SystemColorConstant(index)) return name;
    std::snprintf(buf, sizeof buf, "0x%08X", value);
    return buf;
  }
  if (value > 0xFFFFFFu) {
    std::snprintf(buf, sizeof buf, "0x%08X", value);
    return buf;
  }
  // ColorValue keeps 0x00BBGGRR; the hash form is red, green, blue.
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
  return buf;
}

bool ParseColor(const std::string& text, ColorValue* value, std::string* why) {
  if (!text.empty() && text[0] == '#') {
    // Exactly seven characters, so the loop can read text[1] to text[6].
    if (text.size() != 7) {
      *why = "'" + text + "' is no #RRGGBB colour";
      return false;
    }
    std::uint32_t rgb[3];
    for (int i = 0; i < 3; ++i) {
      const int hi = HexDigitValue(text[1 + 2 * i]), lo = HexDigitValue(text[2 + 2 * i]);
      if (hi < 0 || lo < 0) {
        *why = "'" + text + "' is no #RRGGBB colour";
        return false;
      }
      rgb[i] = static_cast<std::uint32_t>(hi * 16 + lo);
    }
    *value = rgb[0] | rgb[1] << 8 | rgb[2] << 16;
    return true;
  }
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t v = 0;
    // Ten characters are 0x and eight digits, all that 32 bits hold. Longer text, such as
    // 0x100000000, falls through to the names and ends as no colour.
    if (ParseCInteger(text, &v) && text.size() <= 10) {
      *value = v;
      return true;
    }
  }
  // Entries without a constant are skipped but still counted, since the position i is added to
  // kSystemColorBase. The substr(6) cuts off COLOR_, so "menu" matches COLOR_MENU; a constant
  // shorter than six characters would make it throw.
  for (std::uint32_t i = 0; i < kSystemColorNameCount; ++i) {
    if (!kSystemColorNames[i].constant) continue;
    const std::string name = kSystemColorNames[i].constant;
    if (SameNoCase(text, name) || SameNoCase(text, name.substr(6))) {
      *value = kSystemColorBase + i;
      return true;
    }
  }
  *why = "'" + text + "' is no colour (give #RRGGBB or a system colour such as COLOR_MENU)";
  return false;
}

std::string FormatFill(std::uint32_t fill) {
  switch (fill) {
    case kFillNone: return "none";
    case kFillHorizontal: return "horizontal";
    case kFillVertical: return "vertical";
    case kFillPattern: return "pattern";
    default: return std::to_string(fill);
  }
}

bool ParseFill(const std::string& text, std::uint32_t* fill) {
  const std::uint32_t fills[] = {kFillNone, kFillHorizontal, kFillVertical, kFillPattern};
  for (std::uint32_t f : fills) {
    if (SameNoCase(text, FormatFill(f))) {
      *fill = f;
      return true;
    }
  }
  return false;
}

bool ParseCommandId(const std::string& text, std::uint32_t* id) {
  // Ten characters fit both 4294967295 and 0xFFFFFFFF. For ten digits the check below compares as
  // text, which orders equal lengths as numbers do, and so turns down 4294967296. An id of 0 is
  // left for ParseItem to refuse.
  if (text.empty() || text.size() > 10) return false;
  std::uint32_t v = 0;
  if (!ParseCInteger(text, &v)) return false;
  // Ten digits may pass 2^32: the id must be what was written.
  if (IsAllDigits(text) && (text.size() == 10 && text > "4294967295")) return false;
  *id = v;
  return true;
}

std::string FormatItem(const SchemeItem& item) {
  return std::to_string(item.commandId) + "=" + std::to_string(item.images[0]) + "," +
         std::to_string(item.images[1]) + "," + std::to_string(item.images[2]) + "," + std::to_string(item.images[3]);
}

bool ParseItem(const std::string& text, SchemeItem* item, std::string* why) {
  const std::size_t eq = text.find('=');
  SchemeItem parsed{};
  if (eq == std::string::npos || !ParseCommandId(text.substr(0, eq), &parsed.commandId) || parsed.commandId == 0) {
    *why = "'" + text + "' is no ID=N,N,N,N (a command id other than 0, then four image numbers)";
    return false;
  }
  std::string rest = text.substr(eq + 1);
  for (int k = 0; k < 4; ++k) {
    const std::size_t comma = rest.find(',');
    const std::string number = rest.substr(0, comma);
    // A comma must follow the first three numbers and not the fourth: "1,2" fails at k = 1 and
    // "1,1,2,2,3" at k = 3. The limit of three digits is tested before DecimalToInt, so it gets no
    // long number.
    if (number.empty() || number.size() > 3 || !IsAllDigits(number) || DecimalToInt(number) > 255 ||
        (k < 3) != (comma != std::string::npos)) {
      *why = "'" + text + "': give four image numbers from 0 (none) to 255, such as " +
             std::to_string(parsed.commandId) + "=1,1,2,2";
      return false;
    }
    parsed.images[k] = static_cast<std::uint8_t>(DecimalToInt(number));
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  }
  *item = parsed;
  return true;
}

std::string QuoteArgument(const std::string& text) {
  if (!text.empty() && text.find_first_of(" \t\"") == std::string::npos) return text;
  return "\"" + text + "\"";
}

StripInfo ReadStrip(const std::string& path) {
  StripInfo info;
  if (path.empty()) return info;
  const std::optional<BmpSize> size = ReadBmpFileSize(path);
  if (!size) return info;
  info.loaded = true;
  info.width = size->width;
  info.height = size->height;
  // Part of an image at the right edge is not counted: a width of 40 gives 2. The cap matches the
  // highest image number an item can hold, so 4096 pixels give 255 rather than 256.
  info.images = static_cast<unsigned>(size->width / 16 > 255 ? 255 : size->width / 16);
  return info;
}

std::vector<std::string> ImagesBeyondStrip(const std::vector<SchemeItem>& items, unsigned imageCount) {
  std::vector<std::string> found;
  for (const SchemeItem& item : items) {
    for (int k = 0; k < 4; ++k) {
      // Image numbers start at 1 and 0 means none, so with 24 images 24 still passes, 25 is
      // reported, and 0 never is.
      if (item.images[k] > imageCount) {
        found.push_back("command " + std::to_string(item.commandId) + ": image " + std::to_string(item.images[k]) +
                        " (" + kStateNames[k] + ") is beyond the strip's " + std::to_string(imageCount) +
                        (imageCount == 1 ? " image" : " images"));
      }
    }
  }
  return found;
}

std::optional<std::string> StructValueProblem(const IniDocument& doc, const char* key, std::size_t expectedBytes) {
  // The leading :: calls the global function, not this one of the same name.
  const std::optional<std::string> problem = ::StructValueProblem(doc, key, expectedBytes);
  if (!problem) return std::nullopt;
  const std::string name = std::string("\"") + key + "\"";
  // Relies on the exact words "is missing": reworded there, a missing value would be reported as
  // damaged.
  return name + (*problem == "is missing" ? " is missing" : " is damaged: " + *problem);
}

}  // namespace cli_support
