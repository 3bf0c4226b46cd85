#include "scheme/output_script.h"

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

}  // namespace

void AppendValueLine(std::string& out, std::uint32_t value, const char* comment, bool last) {
  // The resource compiler reads every number as a signed 32-bit value.
  out += IntToDecimal(static_cast<std::int32_t>(value));
  out += last ? "L" : "L,";
  if (comment) out += comment;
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
                       std::string_view schemePath) {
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
    for (std::size_t i = 0; i < items.size(); ++i) {
      AppendValueLine(out, items[i].commandId, nullptr, false);
      AppendValueLine(out, ImagesWord(items[i]), nullptr, i + 1 == items.size());
    }
  }
  AppendLine(out, "}");
}

FileWriteResult WriteOutputScript(const std::string& outputPath, std::string_view text) {
  std::string reason;
  if (WriteFileSafely(outputPath, text, &reason)) return FileWriteResult{};
  return FileWriteResult{false, kOutputWriteErrorText, outputPath, reason};
}
