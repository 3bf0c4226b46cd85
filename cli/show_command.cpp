// brisvel-cli show: prints the schemes of a project (or one scheme file):
// style, fill, the thirteen colours and the item table, with the menu texts
// from the project's script.
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/project_args.h"
#include "cli/scheme_values.h"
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
    "scheme file: its style, fill, bitmaps, the thirteen colours, the seven\n"
    "extra colours and the popup options, and its item\n"
    "table, each value in the form 'brisvel-cli set' takes (an item's image\n"
    "numbers are for unchecked, unchecked selected, checked, checked selected;\n"
    "0 is no image), followed by what it means: the style, the number of images\n"
    "in the strip, a command's menu text from the project's input script.\n"
    "A damaged value is named with what is wrong with it, and what depends on\n"
    "it is not shown. Image numbers beyond the strip are warned about.\n"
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

// Indexed by style number minus 1, so style 1 uses the first text. PrintScheme checks for 1 to 7
// before indexing; a further style needs both a text here and a wider check there.
const char* const kStyles[] = {
    "whole item in the selected colours, no frame",
    "whole item in the selected colours, framed",
    "image column and text part selected apart, each framed",
    "image column and text part selected apart, image column framed",
    "image column in its own colours; selected item framed",
    "image column in its own colours; selected item in one frame",
    "selection inset from the item's edges (as style 1 where Bvrun has no style 7)",
};

// A string already at or over the width comes back whole, never cut.
std::string Pad(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// What of a scheme file could not be read: its parts are then not shown,
// rather than shown with values that did not come from the file.
struct Damage {
  // Each one holds the text of what is wrong with that part, or nothing when the part can be
  // shown.
  std::optional<std::string> header, colors, items, extraColors, options;
};

// The extra keys may be missing (the defaults) but not damaged.
std::optional<std::string> ExtraProblem(const IniDocument& doc, const char* key, std::size_t unit, std::size_t exact) {
  // An absent key counts as sound, so a file without the extra keys still shows its extra colours
  // and popup options.
  if (!doc.RawValue("Data", key)) return std::nullopt;
  const std::optional<std::size_t> held = doc.StructSize("Data", key);
  // A nonzero exact asks for just that size; otherwise any nonzero multiple of unit will do.
  // 'Brushes2' (unit 4) passes with 28 bytes but not with 10 or 0, while 'Options' (exact 4) is
  // refused with 8.
  if (held && *held > 0 && (exact ? *held == exact : *held % unit == 0)) return std::nullopt;
  if (held) return std::string("\"") + key + "\" is damaged: it holds " + std::to_string(*held) + " bytes";
  // Reached when no size could be determined for a key that exists; the shared check then supplies
  // the wording.
  return cli_support::StructValueProblem(doc, key, exact ? exact : unit);
}

// Looks at the raw file a second time, next to the scheme already read from it, because the scheme
// alone does not tell whether a value came from the file or is a default left in place.
Damage FindDamage(const std::string& path, const Scheme& s) {
  Damage d;
  IniDocument doc;
  if (!LoadIniFile(path, &doc, nullptr) || doc.Empty()) return d;  // reported as a missing file
  d.header = cli_support::StructValueProblem(doc, "Headers", sizeof(SchemeHeader));
  d.colors = cli_support::StructValueProblem(doc, "Brushes", sizeof(SchemeColors));
  d.extraColors = ExtraProblem(doc, "Brushes2", 4, 0);
  d.options = ExtraProblem(doc, "Options", 4, 4);
  // The expected size of the item table comes from the header's count, so it can only be checked
  // when the header is sound: a count of 3 asks for three SchemeItem records. With a count of 0
  // the table is not examined.
  if (!d.header && s.header.itemCount > 0) {
    d.items = cli_support::StructValueProblem(doc, "Items", sizeof(SchemeItem) * s.header.itemCount);
  }
  return d;
}

// One line: the value in the form `set` takes, then what it means.
void Line(std::ostream& out, const std::string& value, const std::string& meaning) {
  // Meanings line up at column 34, with at least two spaces before them. '--style 3' has 9
  // characters and gets 25 spaces; a value of 33 or more is followed by two spaces and pushes its
  // meaning to the right. Without a meaning no trailing spaces are printed.
  out << "  " << (meaning.empty() ? value : (value.size() + 2 > 34 ? value + "  " : Pad(value, 34)) + meaning)
      << kTextNewline;
}

// Prints the parts one after another, and each damaged part is replaced by one line with its
// reason, so damage in the colours does not hide the items. Values go to out and warnings to err,
// which keeps the listing usable on its own.
void PrintScheme(std::ostream& out, std::ostream& err, const Project& project, const Scheme& s,
                 const std::string& schemePath, const NodeList& nodes, bool haveTexts, bool* warned) {
  using cli_support::QuoteArgument;
  const Damage damage = FindDamage(schemePath, s);
  if (damage.header) {
    Line(out, "(style, fill and items not shown)", *damage.header);
  } else {
    const std::uint32_t style = s.header.shapeSelection;
    Line(out, "--style " + std::to_string(style), style >= 1 && style <= 7 ? kStyles[style - 1] : "not a style");
    // A fill whose formatted text is just its number has no name, and that comparison is what
    // marks it as not a fill.
    Line(out, "--fill " + cli_support::FormatFill(s.header.fillType),
         cli_support::FormatFill(s.header.fillType) == std::to_string(s.header.fillType) ? "not a fill" : "");
    // The pattern paths are listed only for a pattern fill; for other fills they are left out even
    // if the scheme has them.
    if (s.header.fillType == kFillPattern) {
      Line(out, "--pattern-normal " + QuoteArgument(s.patternPathN), s.patternBitmapN ? "" : "cannot be loaded");
      Line(out, "--pattern-selected " + QuoteArgument(s.patternPathS), s.patternBitmapS ? "" : "cannot be loaded");
    }
  }
  const std::string stripPath = ResolveSchemePath(project.projectFolder, s.bitmapPath);
  const cli_support::StripInfo strip = cli_support::ReadStrip(stripPath);
  if (s.bitmapPath.empty()) {
    Line(out, "(no bitmap strip)", "");
  } else {
    Line(out, "--strip " + QuoteArgument(s.bitmapPath),
         strip.loaded ? std::to_string(strip.images) + (strip.images == 1 ? " image" : " images")
                      : std::string("cannot be loaded"));
  }
  if (damage.colors) {
    Line(out, "(colours not shown)", *damage.colors);
  } else {
    for (int i = 0; i < kColorCount; ++i) {
      Line(out, std::string("--color ") + cli_support::kColorNames[i] + "=" + cli_support::FormatColor(ColorAt(s.colors, i)),
           "");
    }
  }
  if (damage.extraColors) {
    Line(out, "(extra colours not shown)", *damage.extraColors);
  } else {
    for (int i = 0; i < kExtraColorCount; ++i) {
      Line(out,
           std::string("--color ") + cli_support::kExtraColorNames[i] + "=" +
               cli_support::FormatColor(ExtraColorAt(s.extras.colors, i)),
           "");
    }
  }
  if (damage.options) {
    Line(out, "(popup options not shown)", *damage.options);
  } else {
    Line(out, "--popup-corners " + cli_support::FormatPopupCorners(s.extras.popupFlags), "");
    Line(out, "--popup-border " + cli_support::FormatPopupBorder(s.extras.popupFlags), "");
  }
  // Without a sound header the number of items is unknown. The first line printed has already said
  // that the items are missing, so nothing more is added here, and the strip warnings are skipped
  // too.
  if (damage.header) return;
  if (damage.items) {
    Line(out, "(items not shown)", *damage.items);
    return;
  }
  out << "  Items: " << s.items.size() << kTextNewline;
  for (const SchemeItem& item : s.items) {
    std::string text;
    if (haveTexts) {
      // A negative index means that the script has no such ID. If several nodes share the ID, the
      // first one supplies the text. Without a script the text stays empty, which differs from
      // '(not in the script)'.
      const std::ptrdiff_t at = nodes.FirstWithId(item.commandId);
      text = at >= 0 ? nodes[static_cast<std::size_t>(at)].text : std::string("(not in the script)");
    }
    Line(out, "--item " + cli_support::FormatItem(item), text);
  }
  if (strip.loaded) {
    // Checked after the whole table is printed, and only with a strip that loaded, since otherwise
    // there is no image count to compare with.
    for (const std::string& w : cli_support::ImagesBeyondStrip(s.items, strip.images)) {
      cli_support::Warn(err, "show", schemePath + ": " + w);
      *warned = true;
    }
  } else if (!s.bitmapPath.empty()) {
    cli_support::Warn(err, "show", schemePath + ": " + stripPath + ": the bitmap strip cannot be loaded");
  }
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
  // An error from parsing takes precedence over the wrong number of files in the message.
  if (!parsed.error.empty() || parsed.positional.size() != 1) {
    Fail(err, "show",
         (parsed.error.empty() ? std::string("give one project or scheme file") : parsed.error) +
             " (try 'brisvel-cli show --help')");
    return kExitError;
  }
  const std::string& file = parsed.positional[0];

  Project project;
  // The ending alone decides, in any letter case: everything that is not .bvs is read as a
  // project. For a lone scheme projectPath and inputPath stay empty, so the project lines are left
  // out below and menu texts appear only with --script.
  if (cli_support::EndsWithNoCase(file, ".bvs")) {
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
    if (project.relocatedInput) cli_support::Warn(err, "show", RelocatedFileText(*project.relocatedInput));
  }

  int code = kExitOk;
  NodeList nodes;
  const std::string* scriptOption = parsed.Option("--script");
  // The option wins over the project's input script, which is then not read at all.
  const std::string script = scriptOption ? *scriptOption : project.inputPath;
  bool haveTexts = false;
  if (!script.empty()) {
    const FileReadStatus status = LoadMenuScriptFile(script, nodes);
    haveTexts = status == FileReadStatus::kOk;
    // An unreadable script costs only the menu texts: the schemes are still shown, and the exit
    // code is left as it is.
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
    // One state serves all schemes of the project, so it is reset before each read; otherwise a
    // value missing from one file would show up with the value of the scheme before it.
    SetDefaultScheme(state.current);
    // Cleared after the defaults are set, so that a strip path is shown only if the read supplied
    // one.
    state.current.bitmapPath.clear();
    const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, entry.path, nullptr);
    out << nl << "Scheme " << entry.number << ": " << SchemeNameFromPath(report.path) << "  (" << report.path << ")"
        << nl;
    if (report.relocatedStrip) cli_support::Warn(err, "show", report.path + ": " + RelocatedFileText(*report.relocatedStrip));
    // A damaged scheme sets the exit code but does not end the loop; the schemes after it are
    // still shown.
    for (const std::string& problem : report.problems) {
      Fail(err, "show", report.path + ": " + problem);
      code = kExitError;
    }
    // For a missing file there would be only defaults to print, so the scheme is left after its
    // heading and error. The case is recognised by the wording of the reader's message, so that
    // text and this search must change together.
    if (report.problems.size() == 1 && report.problems[0].find("no such scheme file") != std::string::npos) continue;
    bool warned = false;
    PrintScheme(out, err, project, state.current, report.path, nodes, haveTexts, &warned);
  }
  return code;
}
