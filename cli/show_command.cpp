// brisvel-cli show: prints the schemes of a project (or one scheme file):
// style, fill, the thirteen colours and the item table, with the menu texts
// from the project's script.
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/project_args.h"
#include "rcscript/menu_nodes.h"
#include "scheme/output_script.h"
#include "rcscript/script_load.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

const char kShowUsage[] =
    "Usage: brisvel-cli show [--script APP.rc] PROJECT.bvp | SCHEME.bvs\n"
    "\n"
    "Prints every scheme of a project in the order of the project file, or one\n"
    "scheme file: its style, its fill, the thirteen colours (system colours by\n"
    "name) and its item table, each command with its menu text from the\n"
    "project's input script and its image numbers (unchecked, unchecked\n"
    "selected, checked, checked selected; 0 is no image).\n"
    "\n"
    "  --script APP.rc  take the menu texts from this script (for a scheme file,\n"
    "                   or instead of the project's input script)\n"
    "  -h, --help       show this help\n"
    "\n"
    "Example:\n"
    "  brisvel-cli show C:\\Work\\Demo.bvp\n"
    "\n"
    "Exit status: 0 shown, 2 error or a damaged or missing scheme file (what\n"
    "could be read is shown all the same).\n";

// The platform's system colour indexes (GetSysColor), by name.
const char* const kSysColorNames[] = {
    "COLOR_SCROLLBAR",     "COLOR_BACKGROUND",    "COLOR_ACTIVECAPTION",     "COLOR_INACTIVECAPTION",
    "COLOR_MENU",          "COLOR_WINDOW",        "COLOR_WINDOWFRAME",       "COLOR_MENUTEXT",
    "COLOR_WINDOWTEXT",    "COLOR_CAPTIONTEXT",   "COLOR_ACTIVEBORDER",      "COLOR_INACTIVEBORDER",
    "COLOR_APPWORKSPACE",  "COLOR_HIGHLIGHT",     "COLOR_HIGHLIGHTTEXT",     "COLOR_BTNFACE",
    "COLOR_BTNSHADOW",     "COLOR_GRAYTEXT",      "COLOR_BTNTEXT",           "COLOR_INACTIVECAPTIONTEXT",
    "COLOR_BTNHIGHLIGHT",  "COLOR_3DDKSHADOW",    "COLOR_3DLIGHT",           "COLOR_INFOTEXT",
    "COLOR_INFOBK",        nullptr,               "COLOR_HOTLIGHT",          "COLOR_GRADIENTACTIVECAPTION",
    "COLOR_GRADIENTINACTIVECAPTION", "COLOR_MENUHILIGHT", "COLOR_MENUBAR",
};

const char* const kColorLabels[kColorCount] = {
    "Mask Color",
    "Menu Color",
    "Selected Menu Color",
    "Menu Text Color",
    "Selected Menu Text Color",
    "Menu Color 2 (for gradient fill)",
    "Selected Menu Color 2 (for gradient fill)",
    "Frame Color",
    "Image Frame Color",
    "Image Back Color",
    "Image Back Color 2 (for gradient fill)",
    "Selected Image Back Color",
    "Selected Image Back Color 2 (for gradient fill)",
};

const char* const kStyles[] = {
    "whole item in the selected colours, no frame",
    "whole item in the selected colours, framed",
    "image column and text part selected apart, each framed",
    "image column and text part selected apart, image column framed",
    "image column in its own colours; selected item framed",
    "image column in its own colours; selected item in one frame",
};

std::string Hex8(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

std::string DescribeColor(ColorValue v) {
  if (IsSystemColor(v)) {
    const std::uint32_t index = GetColorSysIndex(v);
    const std::size_t known = sizeof kSysColorNames / sizeof kSysColorNames[0];
    if (index < known && kSysColorNames[index]) {
      return std::string(kSysColorNames[index]) + " (system colour " + std::to_string(index) + ")";
    }
    return "system colour " + std::to_string(index) + " (not a system colour: black)";
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "RGB(%u, %u, %u)", v & 255u, (v >> 8) & 255u, (v >> 16) & 255u);
  return buf;
}

std::string DescribeFill(std::uint32_t fill) {
  switch (fill) {
    case kFillNone: return "No Gradient";
    case kFillHorizontal: return "Horizontal gradient";
    case kFillVertical: return "Vertical gradient";
    case kFillPattern: return "Pattern";
    default: return "unknown (" + std::to_string(fill) + ")";
  }
}

std::string Pad(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void PrintScheme(std::ostream& out, const Scheme& s, const NodeList& nodes, bool haveTexts) {
  const char* nl = kTextNewline;
  const std::uint32_t style = s.header.shapeSelection;
  out << "  Style:  " << style;
  if (style >= 1 && style <= 6) out << " (" << kStyles[style - 1] << ")";
  else out << " (not a style)";
  out << nl << "  Fill:   " << DescribeFill(s.header.fillType) << nl;
  if (s.header.fillType == kFillPattern) {
    out << "  Pattern (normal):   " << (s.patternPathN.empty() ? "(none)" : s.patternPathN)
        << (s.patternBitmapN ? "" : "  [cannot be loaded]") << nl;
    out << "  Pattern (selected): " << (s.patternPathS.empty() ? "(none)" : s.patternPathS)
        << (s.patternBitmapS ? "" : "  [cannot be loaded]") << nl;
  }
  out << "  Bitmap strip: " << (s.bitmapPath.empty() ? "(none)" : s.bitmapPath) << nl;
  out << "  Colours:" << nl;
  for (int i = 0; i < kColorCount; ++i) {
    const ColorValue v = ColorAt(s.colors, i);
    out << "    " << Pad(kColorLabels[i], 48) << Hex8(v) << "  " << DescribeColor(v) << nl;
  }
  out << "  Items: " << s.items.size() << nl;
  for (const SchemeItem& item : s.items) {
    std::string text;
    if (haveTexts) {
      const std::ptrdiff_t at = nodes.FirstWithId(item.commandId);
      text = at >= 0 ? nodes[static_cast<std::size_t>(at)].text : std::string("(not in the script)");
    }
    std::string id = std::to_string(item.commandId);
    if (id.size() < 10) id.insert(0, 10 - id.size(), ' ');
    out << "  " << id << "  " << Pad(text, haveTexts ? 32 : 0) << "images " << unsigned(item.images[0]) << ", "
        << unsigned(item.images[1]) << ", " << unsigned(item.images[2]) << ", " << unsigned(item.images[3]) << nl;
  }
}

bool EndsWithNoCase(const std::string& s, const char* suffix) {
  const std::string x(suffix);
  if (s.size() < x.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    char a = s[s.size() - x.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != x[i]) return false;
  }
  return true;
}

}  // namespace

int RunShowCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const char* nl = kTextNewline;
  const auto parsed = cli_support::ParseArgs(args, {"--script"}, {});
  if (parsed.help) {
    cli_support::PrintText(out, kShowUsage);
    return kExitOk;
  }
  if (!parsed.error.empty() || parsed.positional.size() != 1) {
    Fail(err, "show",
         (parsed.error.empty() ? std::string("give one project or scheme file") : parsed.error) +
             " (try 'brisvel-cli show --help')");
    return kExitError;
  }
  const std::string& file = parsed.positional[0];

  Project project;
  if (EndsWithNoCase(file, ".bvs")) {
    // One scheme file on its own: a project of one scheme in its folder.
    project.projectFolder = FolderOfPath(file);
    project.schemes = {{1, FileNameOfPath(file)}};
    project.currentNumber = 1;
    project.currentSchemePath = project.schemes[0].path;
  } else {
    std::string error;
    if (!ReadProjectFile(file, project, &error)) {
      Fail(err, "show", error);
      return kExitError;
    }
  }

  int code = kExitOk;
  NodeList nodes;
  const std::string* scriptOption = parsed.Option("--script");
  const std::string script = scriptOption ? *scriptOption : project.inputPath;
  bool haveTexts = false;
  if (!script.empty()) {
    const FileReadStatus status = LoadMenuScriptFile(script, nodes);
    haveTexts = status == FileReadStatus::kOk;
    if (!haveTexts) Fail(err, "show", script + ": " + FileReadStatusText(status) + " (menu texts not shown)");
  }

  if (!project.projectPath.empty()) {
    out << "Project:       " << project.projectPath << nl << "Input script:  "
        << (project.inputPath.empty() ? "(none)" : project.inputPath) << nl << "Output script: "
        << (project.outputPath.empty() ? "(none)" : project.outputPath) << nl;
  }

  SchemeState state;
  state.loadPattern = LoadBmpFile;
  for (const SchemeListEntry& entry : project.schemes) {
    SetDefaultScheme(state.current);
    state.current.bitmapPath.clear();
    const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, entry.path, nullptr);
    out << nl << "Scheme " << entry.number << ": " << SchemeNameFromPath(report.path) << "  (" << report.path << ")"
        << nl;
    for (const std::string& problem : report.problems) {
      Fail(err, "show", report.path + ": " + problem);
      code = kExitError;
    }
    PrintScheme(out, state.current, nodes, haveTexts);
  }
  return code;
}
