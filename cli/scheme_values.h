// The values of a scheme as the command line writes them: what `set` reads
// and `show` prints, in the same form, so that one's output is the other's
// input ("--style 3", "--fill horizontal", "--color menu=#FFFFFF",
// "--item 40001=1,1,2,2").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "scheme/color_value.h"
#include "scheme/scheme_record.h"

namespace cli_support {

// The thirteen colours' names, in the order of the scheme record.
extern const char* const kColorNames[kColorCount];
// The index of a colour name (letters compared without case), or -1.
int ColorIndex(const std::string& name);
// The seven extra colours' names (check marks, grayed text, separators, the
// popup's margins and border), in the order of SchemeExtraColors.
extern const char* const kExtraColorNames[kExtraColorCount];
// The colour of a scheme that a name (one of the thirteen or the seven)
// stands for; null for any other name.
ColorValue* ColorByName(Scheme& scheme, const std::string& name);
// Every colour name, comma-separated, for messages and help.
std::string AllColorNames();

// "no such look (give Classic, Light, ...)": the gallery's names.
std::string NoSuchLook();

// The popup options as set and show write them: "--popup-corners round" or
// "system", "--popup-border color" (the popup-border colour) or "system".
bool ParsePopupCorners(const std::string& text, std::uint32_t* flags);
bool ParsePopupBorder(const std::string& text, std::uint32_t* flags);
std::string FormatPopupCorners(std::uint32_t flags);
std::string FormatPopupBorder(std::uint32_t flags);

// "#RRGGBB" for a plain colour, the system colour's name ("COLOR_MENU") for a
// system colour, and the stored value in hexadecimal ("0x01000020") for a
// value that is neither.
std::string FormatColor(ColorValue value);
// Reads what FormatColor writes (system colour names without regard to
// case, with or without "COLOR_"); false with a reason when it is none.
bool ParseColor(const std::string& text, ColorValue* value, std::string* why);

// "none", "horizontal", "vertical", "pattern"; the number for anything else.
std::string FormatFill(std::uint32_t fill);
bool ParseFill(const std::string& text, std::uint32_t* fill);

// "40001=1,1,2,2": the command id and the four image numbers per state.
std::string FormatItem(const SchemeItem& item);
bool ParseItem(const std::string& text, SchemeItem* item, std::string* why);
// A command id as the command line gives it: decimal or 0x hexadecimal.
bool ParseCommandId(const std::string& text, std::uint32_t* id);

// An argument as a shell and the Windows command line both read it back:
// quoted when it holds blanks or is empty.
std::string QuoteArgument(const std::string& text);

// The bitmap strip: how many 16 x 16 images it holds, when it loads.
struct StripInfo {
  bool loaded = false;
  std::int64_t width = 0;
  std::int64_t height = 0;
  unsigned images = 0;  // width / 16
};
StripInfo ReadStrip(const std::string& path);

// One phrase per image number beyond the strip's images:
// "command 40001: image 30 (checked) is beyond the strip's 24 images".
std::vector<std::string> ImagesBeyondStrip(const std::vector<SchemeItem>& items, unsigned imageCount);

// Why a struct value of a scheme file does not hold the expected bytes:
// missing, not hexadecimal, its length, or its check byte; nullopt when it
// reads well.
std::optional<std::string> StructValueProblem(const IniDocument& doc, const char* key, std::size_t expectedBytes);

}  // namespace cli_support
