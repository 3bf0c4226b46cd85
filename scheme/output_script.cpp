#include "scheme/output_script.h"

#include <cstring>

#include "base/little_endian.h"
#include "base/numbers.h"
#include "base/safe_write.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

struct ColorLine {
  ColorValue SchemeColors::*field;
  const char* comment;
};

const ColorLine kColorLines[] = {
    {&SchemeColors::maskColor, " //mask color"},
    {&SchemeColors::menuColor, " //menu back color"},
    {&SchemeColors::menuSelColor, " //selected menu back color"},
    {&SchemeColors::textColor, " //menu text color"},
    {&SchemeColors::textSelColor, " //selected menu text color"},
    {&SchemeColors::menu2Color, " //second menu back color for gradient fill"},
    {&SchemeColors::menuSel2Color, " //second selected menu back color for gradient fill"},
    {&SchemeColors::frameColor, " //selected menu frame color"},
    {&SchemeColors::imgFrameColor, " //selected menu bitmap frame color"},
    {&SchemeColors::imgBackColor, " //menu bitmap back color"},
    {&SchemeColors::imgBack2Color, " //second menu bitmap back color for gradient fill"},
    {&SchemeColors::imgBackSelColor, " //selected menu bitmap back color"},
    {&SchemeColors::imgBackSel2Color, " //second selected menu bitmap back color for gradient fill"},
};
static_assert(sizeof kColorLines / sizeof kColorLines[0] == kColorCount, "one line per colour");

// The digits of a value as a signed 32-bit number, ending at end; gives
// where they start.
// Two digits at a time: an images word has eight to ten of them.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

char* SignedDigitsBefore(char* end, std::uint32_t value) {
  const auto signedValue = static_cast<std::int32_t>(value);
  std::uint32_t magnitude = signedValue < 0 ? 0u - value : value;
  while (magnitude >= 100) {
    const std::uint32_t pair = magnitude % 100u;
    magnitude /= 100u;
    end -= 2;
    std::memcpy(end, kDigitPairs.text + 2 * pair, 2);
  }
  if (magnitude >= 10) {
    end -= 2;
    std::memcpy(end, kDigitPairs.text + 2 * magnitude, 2);
  } else {
    *--end = static_cast<char>('0' + magnitude);
  }
  if (signedValue < 0) *--end = '-';
  return end;
}

const char* const kExtraColorComments[kExtraColorCount] = {
    " //check mark color",
    " //selected check mark color",
    " //grayed text color",
    " //separator color",
    " //second separator line color",
    " //popup back color",
    " //popup border color",
};

// The extension block's records, value by value in the order of their
// bytes; the very last value of the block ends without a comma.
void AppendExtensionLines(std::string& out, const SchemeExtras& extras) {
  const std::vector<std::uint8_t> block = SerializeSchemeExtension(extras);
  if (block.empty()) return;
  AppendLine(out, "/*    Extension section    */ ");
  std::size_t at = 0;
  while (at < block.size()) {
    const std::uint32_t tag = ReadLe32(&block[at]);
    const std::uint32_t length = ReadLe32(&block[at + 4]);
    const bool colors = tag == kExtensionColorsTag;
    AppendValueLine(out, tag, colors ? " //tag BVXC: more colors" : " //tag BVXF: popup options", false);
    AppendValueLine(out, length, " //length of the values in bytes", false);
    for (std::uint32_t k = 0; k < length / 4; ++k) {
      const std::size_t value = at + kExtensionRecordHead + 4 * k;
      const bool last = value + 4 == block.size();
      AppendValueLine(out, ReadLe32(&block[value]), colors ? kExtraColorComments[k] : " //popup options", last);
    }
    at += kExtensionRecordHead + length;
  }
}

// Each entry's command id and images word, as AppendValueLine writes them
// (the last word without its comma, unless more values follow). Most of a
// project's output is these lines: they are written straight into the text,
// which grows once.
void AppendItemLines(std::string& out, const std::vector<SchemeItem>& items, bool moreFollow) {
  constexpr std::size_t kLongestLine = 11 + 4;  // "-2147483648" "L,\r\n"
  const std::size_t start = out.size();
  out.resize(start + 2 * kLongestLine * items.size());
  char* const base = &out[0];
  char* p = base + start;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint32_t values[2] = {items[i].commandId, ImagesWord(items[i])};
    for (int k = 0; k < 2; ++k) {
      char digits[12];
      char* const digitsEnd = digits + sizeof digits;
      const char* d = SignedDigitsBefore(digitsEnd, values[k]);
      const std::size_t n = static_cast<std::size_t>(digitsEnd - d);
      std::memcpy(p, d, n);
      p += n;
      *p++ = 'L';
      if (k == 0 || i + 1 < items.size() || moreFollow) *p++ = ',';
      *p++ = '\r';
      *p++ = '\n';
    }
  }
  out.resize(static_cast<std::size_t>(p - base));
}

}  // namespace

void AppendValueLine(std::string& out, std::uint32_t value, const char* comment, bool last) {
  // The resource compiler reads every number as a signed 32-bit value. A
  // project's output has a line like this per item and images word: the
  // number and its ending are put together here and appended at once.
  char line[24];
  char* const digitsEnd = line + 12;  // "-2147483648" fits before it
  char* const d = SignedDigitsBefore(digitsEnd, value);
  char* p = digitsEnd;
  *p++ = 'L';
  if (!last) *p++ = ',';
  if (comment == nullptr) {
    *p++ = '\r';
    *p++ = '\n';
  }
  out.append(d, static_cast<std::size_t>(p - d));
  if (comment == nullptr) return;
  out += comment;
  out += kLineEnd;
}

std::string SchemeNameFromPath(std::string_view schemePath) {
  const std::size_t slash = schemePath.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? schemePath : schemePath.substr(slash + 1);
  name.remove_suffix(name.size() < 4 ? name.size() : 4);
  return std::string(name);
}

std::string ResourceNameInScript(std::string_view name) {
  // The statements' own words would be read as statements, not as names.
  static const char* const kKeywords[] = {
      "ACCELERATORS", "ANICURSOR", "ANIICON", "BEGIN", "BITMAP", "CHARACTERISTICS", "CURSOR", "DIALOG",
      "DIALOGEX", "DLGINCLUDE", "DLGINIT", "END", "FONT", "FONTDIR", "HTML", "ICON", "LANGUAGE", "MANIFEST",
      "MENU", "MENUEX", "MESSAGETABLE", "PLUGPLAY", "RCDATA", "STRINGTABLE", "TEXTINCLUDE", "TOOLBAR",
      "VERSION", "VERSIONINFO", "VXD"};
  bool plain = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) plain = false;
  }
  if (plain) {
    std::string upper(name);
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    for (const char* k : kKeywords) {
      if (upper == k) plain = false;
    }
  }
  if (plain) return std::string(name);
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';  // a quote inside a quoted text is doubled
  }
  quoted += '"';
  return quoted;
}

void AppendSchemeBlock(std::string& out, const SchemeHeader& header, const SchemeColors& colors,
                       const std::vector<SchemeItem>& items, const PatternFiles& patterns,
                       std::string_view schemePath, const SchemeExtras& extras) {
  const std::string name = SchemeNameFromPath(schemePath);
  const std::string blockName = ResourceNameInScript(name);
  if (header.fillType == kFillPattern) {
    const std::string nameN = ResourceNameInScript(name + "_p_n");
    const std::string nameS = ResourceNameInScript(name + "_p_s");
    // The resource compiler reads escapes inside a quoted file name ("\t" is
    // a tab to windres), so every backslash is written doubled, as Visual
    // Studio writes its own paths; windres and rc both read that back as one.
    // A quoted text right after it would be joined to it (adjacent quoted
    // texts are one text to the compiler), so a line directive that keeps the
    // line numbers true stands between the file name and a quoted name.
    auto bitmapLine = [&](const std::string& bitmapName, const std::string& path, const std::string& next) {
      std::string written;
      for (char c : path) {
        written += c;
        if (c == '\\') written += c;
      }
      AppendLine(out, bitmapName + " BITMAP DISCARDABLE \"" + written + "\"");
      if (next[0] == '"') {
        std::size_t lines = 0;
        for (char c : out) lines += c == '\n';
        AppendLine(out, "#line " + std::to_string(lines + 2));
      }
    };
    if (patterns.loadedN) bitmapLine(nameN, patterns.pathN, patterns.loadedS ? nameS : blockName);
    if (patterns.loadedS) bitmapLine(nameS, patterns.pathS, blockName);
  }
  AppendLine(out, blockName + " BVSCHEME {");
  AppendLine(out, "/*    Header section    */ ");
  // The count written is the number of entries that follow, so the compiled
  // resource is always 64 + 8 x count bytes long.
  const auto count = static_cast<std::uint32_t>(items.size());
  AppendValueLine(out, count, " //count of menu items with bitmaps", false);
  AppendValueLine(out, header.shapeSelection, " //shapes and selections", false);
  AppendValueLine(out, header.fillType, " //gradient type", false);
  AppendLine(out, "/*    Colors section    */ ");
  for (const ColorLine& line : kColorLines) AppendValueLine(out, colors.*line.field, line.comment, false);
  if (count > 0) {
    AppendLine(out, "/*    Menu items section    */ ");
    AppendItemLines(out, items, !IsDefaultExtras(extras));
  }
  AppendExtensionLines(out, extras);
  AppendLine(out, "}");
}

FileWriteResult WriteOutputScript(const std::string& outputPath, std::string_view text) {
  std::string reason;
  if (WriteFileSafely(outputPath, text, &reason)) return FileWriteResult{};
  return FileWriteResult{false, kOutputWriteErrorText, outputPath, reason};
}
