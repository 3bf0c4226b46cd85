// brisvel-cli set: edits a scheme file from the command line, value by value,
// without hexadecimal; writes through the scheme-file code the editor uses.
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/project_args.h"
#include "cli/scheme_values.h"
#include "scheme/looks.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

const char kSetUsage[] =
    "Usage: brisvel-cli set SCHEME.bvs OPTION...\n"
    "\n"
    "Changes the values of a scheme file. Every value is checked first: when any\n"
    "is wrong, nothing is written (one line per problem). The values are the ones\n"
    "'brisvel-cli show' prints, in the same form. The file is replaced as a\n"
    "whole, never left half written. Run 'brisvel-cli build PROJECT.bvp'\n"
    "afterwards to regenerate the project's output script.\n"
    "\n"
    "  --look NAME               first give the scheme a ready look (style, fill,\n"
    "                            every colour, the popup options): Classic,\n"
    "                            Light, Dark, HighContrast or Windows11\n"
    "  --style N                 the shape and selection style, 1 to 7 (7: the\n"
    "                            selection inset from the item's edges)\n"
    "  --fill KIND               none, horizontal, vertical or pattern\n"
    "  --color NAME=VALUE        one of the thirteen colours: mask, menu,\n"
    "                            menu-selected, text, text-selected, menu2,\n"
    "                            menu-selected2, frame, image-frame, image-back,\n"
    "                            image-back2, image-back-selected,\n"
    "                            image-back-selected2; or one of the seven that\n"
    "                            the system painted before: check,\n"
    "                            check-selected, gray-text, separator,\n"
    "                            separator2, popup-back, popup-border; VALUE\n"
    "                            #RRGGBB or a system colour such as COLOR_MENU\n"
    "  --popup-corners KIND      round (rounded popup corners where the platform\n"
    "                            has them) or system\n"
    "  --popup-border KIND       color (the popup's border in popup-border) or\n"
    "                            system\n"
    "  --item ID=N,N,N,N         the images of command ID: image numbers in the\n"
    "                            strip (1 is the first, 0 none) for unchecked,\n"
    "                            unchecked selected, checked, checked selected\n"
    "  --remove-item ID          the command gets no images any more\n"
    "  --strip FILE              the bitmap strip of 16 x 16 images\n"
    "  --pattern-normal FILE     the pattern bitmap of items (pattern fill)\n"
    "  --pattern-selected FILE   the pattern bitmap of selected items\n"
    "  -h, --help                show this help\n"
    "\n"
    "--color, --item and --remove-item may be given more than once.\n"
    "\n"
    "Example:\n"
    "  brisvel-cli set C:\\Work\\Demo.bvs --style 3 --fill horizontal --color menu=#F0F0F0 --item 40001=1,1,2,2\n"
    "\n"
    "Exit status: 0 written, 2 error (nothing written).\n";

// Problems of reading the file that make it unfit to be edited; a pattern
// bitmap that cannot be loaded is judged at the end, on the edited scheme.
bool IsPatternProblem(const std::string& problem) { return problem.find("pattern bitmap") != std::string::npos; }

}  // namespace

// Works in three stages: the arguments are checked, the scheme is read and edited in memory, and
// the file is written once at the very end. Problems with values are gathered rather than returned
// at once, so one run reports them all, and every error path returns before WriteSchemeData is
// called.
int RunSetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const auto parsed = cli_support::ParseArgs(
      args, {"--look", "--style", "--fill", "--color", "--item", "--remove-item", "--strip", "--pattern-normal",
             "--pattern-selected", "--popup-corners", "--popup-border"},
      {});
  if (parsed.help) {
    cli_support::PrintText(out, kSetUsage);
    return kExitOk;
  }
  // The first problem found is the one reported. Each later check runs only while usage is still
  // empty, so positional[0] is not touched until its size is known to be 1; keep that order when
  // adding a check.
  std::string usage = parsed.error;
  if (usage.empty() && parsed.positional.size() != 1) usage = "give one scheme file";
  if (usage.empty() && !cli_support::EndsWithNoCase(parsed.positional[0], ".bvs"))
    usage = "'" + parsed.positional[0] + "' is no scheme file (.bvs)";
  // A scheme file without any option is an error rather than a rewrite with unchanged values.
  if (usage.empty() && parsed.options.empty()) usage = "nothing to set";
  if (!usage.empty()) {
    Fail(err, "set", usage + " (try 'brisvel-cli set --help')");
    return kExitError;
  }
  const std::string& file = parsed.positional[0];

  // The scheme file as a project of one scheme in its own folder.
  Project project;
  project.projectFolder = FolderOfPath(file);
  project.schemes = {{1, FileNameOfPath(file)}};
  project.currentNumber = 1;
  project.currentSchemePath = project.schemes[0].path;
  SchemeState state;
  // The loader and the defaults must be in place before ReadSchemeFile runs, since it works on
  // this state.
  state.loadPattern = LoadBmpFile;
  SetDefaultScheme(state.current);
  const SchemeReadReport report = ReadSchemeFile(project, state, SchemeTarget::kCurrent, file, nullptr);
  bool unfit = false;
  // Every unfit problem is printed before giving up. Pattern problems are passed over because the
  // options may still supply other bitmaps or another fill; the check after the option loop
  // decides about them.
  for (const std::string& problem : report.problems) {
    if (IsPatternProblem(problem)) continue;
    Fail(err, "set", report.path + ": " + problem);
    unfit = true;
  }
  if (unfit) {
    Fail(err, "set", report.path + ": not written");
    return kExitError;
  }

  // A reference into state, so all edits below change only the copy in memory until the write.
  Scheme& scheme = state.current;
  std::vector<std::string> problems;
  bool stripGiven = false;
  // A look is the starting point: the single values given with it change it.
  if (const std::string* lookName = parsed.Option("--look")) {
    if (const Look* look = FindLook(*lookName)) {
      ApplyLook(scheme, *look);
    } else {
      problems.push_back("--look " + *lookName + ": " + cli_support::NoSuchLook());
    }
  }
  for (const auto& [name, value] : parsed.options) {
    if (name == "--look") continue;
    if (name == "--style") {
      // Exactly one character is compared, so an empty value, '07' and '10' are all refused; '3'
      // is stored as the number 3.
      if (value.size() == 1 && value[0] >= '1' && value[0] <= '7') {
        scheme.header.shapeSelection = static_cast<std::uint32_t>(value[0] - '0');
      } else {
        problems.push_back("--style " + value + ": give a style from 1 to 7");
      }
    } else if (name == "--popup-corners") {
      // Corners and border share the one popupFlags word, so each parser must change its own bits
      // and leave the other's alone.
      if (!cli_support::ParsePopupCorners(value, &scheme.extras.popupFlags))
        problems.push_back("--popup-corners " + value + ": give round or system");
    } else if (name == "--popup-border") {
      if (!cli_support::ParsePopupBorder(value, &scheme.extras.popupFlags))
        problems.push_back("--popup-border " + value + ": give color or system");
    } else if (name == "--fill") {
      // The parser gets the header field itself. What a refused value leaves there does not
      // matter, because the recorded problem prevents the write.
      if (!cli_support::ParseFill(value, &scheme.header.fillType))
        problems.push_back("--fill " + value + ": give none, horizontal, vertical or pattern");
    } else if (name == "--color") {
      // Split at the first '=': 'menu=#F0F0F0' gives the name 'menu' and the colour text
      // '#F0F0F0'. Without '=' the slot stays null, so a missing '=' and an unknown name end in
      // the same message.
      const std::size_t eq = value.find('=');
      ColorValue* slot = eq == std::string::npos ? nullptr : cli_support::ColorByName(scheme, value.substr(0, eq));
      std::string why;
      // Parsed into a local first, so the scheme's colour changes only when the text is valid.
      ColorValue color = 0;
      if (!slot) {
        problems.push_back("--color " + value + ": give NAME=VALUE, NAME one of " + cli_support::AllColorNames());
      } else if (!cli_support::ParseColor(value.substr(eq + 1), &color, &why)) {
        problems.push_back("--color " + value + ": " + why);
      } else {
        *slot = color;
      }
    } else if (name == "--item") {
      SchemeItem item{};
      std::string why;
      if (!cli_support::ParseItem(value, &item, &why)) {
        // Unlike the other messages this one does not add the value, so the text from ParseItem
        // has to identify it.
        problems.push_back("--item " + why);
        continue;
      }
      bool replaced = false;
      // There is no break on a match: if the file lists a command more than once, every one of its
      // entries gets the new images, and none keeps the old ones.
      for (SchemeItem& existing : scheme.items) {
        if (existing.commandId == item.commandId) {
          existing = item;
          replaced = true;
        }
      }
      if (!replaced) {
        // The limit applies only to a new command; replacing the images of an existing one works
        // in a full scheme too.
        if (scheme.items.size() >= kMaxSchemeItems) {
          problems.push_back("--item " + value + ": a scheme holds at most " + std::to_string(kMaxSchemeItems) +
                             " items");
        } else {
          scheme.items.push_back(item);
        }
      }
    } else if (name == "--remove-item") {
      std::uint32_t id = 0;
      // Comparing the size before and after catches both a value that is no command ID and an ID
      // without an item, with one message for the two.
      const std::size_t before = scheme.items.size();
      if (cli_support::ParseCommandId(value, &id)) {
        // Runs from the last item to the first, because erasing shifts only the items behind i,
        // which have been visited already. The test comes before the decrement, so with 3 items i
        // takes 2, 1, 0 and the unsigned index is not used after passing zero; an empty table
        // skips the loop.
        for (std::size_t i = scheme.items.size(); i-- > 0;) {
          if (scheme.items[i].commandId == id) scheme.items.erase(scheme.items.begin() + static_cast<std::ptrdiff_t>(i));
        }
      }
      if (scheme.items.size() == before) problems.push_back("--remove-item " + value + ": no item of the scheme has this id");
    } else if (name == "--strip") {
      const cli_support::StripInfo strip = cli_support::ReadStrip(value);
      if (!strip.loaded) {
        problems.push_back("--strip " + value + ": no bitmap that can be loaded");
      } else {
        // Inside the project folder the strip is stored relative to it, so the folder can move.
        scheme.bitmapPath = StoredPathForProject(project.projectFolder, cli_support::FullPath(value));
        stripGiven = true;
        // Only a warning, and the strip is still taken: a width of 40 leaves 8 pixels over after
        // two whole images.
        if (strip.width % 16 != 0)
          cli_support::Warn(err, "set", value + ": " + std::to_string(strip.width) +
                                            " pixels wide, no multiple of 16: the last image is cut");
      }
    } else {
      // Relies on the option list given to ParseArgs: after the branches above, only the two
      // pattern options are left. A new option added to that list without its own branch would be
      // treated as --pattern-selected.
      const bool normal = name == "--pattern-normal";
      LoadedBitmap bitmap = LoadBmpFile(value);
      // Path and bitmap are set together, so the check below judges the file whose path will be
      // stored.
      if (!bitmap) {
        problems.push_back(name + " " + value + ": no bitmap that can be loaded");
      } else {
        (normal ? scheme.patternPathN : scheme.patternPathS) = cli_support::FullPath(value);
        (normal ? scheme.patternBitmapN : scheme.patternBitmapS) = bitmap;
      }
    }
  }
  // Judged after all options, so it does not matter whether the pattern fill came from the file, a
  // look or --fill, nor in what order the bitmaps were given. A scheme whose bitmaps fail to load
  // passes if its fill is now another kind.
  if (scheme.header.fillType == kFillPattern && (!scheme.patternBitmapN || !scheme.patternBitmapS)) {
    problems.push_back("a pattern fill needs both pattern bitmaps: give --pattern-normal FILE and --pattern-selected "
                       "FILE (bitmaps that load)");
  }
  if (!problems.empty()) {
    for (const std::string& p : problems) Fail(err, "set", p);
    Fail(err, "set", report.path + ": not written");
    return kExitError;
  }
  // The header's count must match the table before writing; 'show' uses it to work out how many
  // bytes the stored items should have.
  scheme.header.itemCount = static_cast<std::uint32_t>(scheme.items.size());

  // Image numbers beyond the strip are allowed (the strip may grow later) but told.
  const std::string stripPath = ResolveProjectPath(project.projectFolder, scheme.bitmapPath);
  // Read from the edited scheme's path, not from the option, so a strip that was already in the
  // file is checked against the new items too.
  const cli_support::StripInfo strip = cli_support::ReadStrip(stripPath);
  if (strip.loaded) {
    for (const std::string& w : cli_support::ImagesBeyondStrip(scheme.items, strip.images))
      cli_support::Warn(err, "set", w);
  } else if (stripGiven || !scheme.items.empty()) {
    // Reached only if a strip was just given or there are items that need one; a scheme with
    // neither gets no warning. Like the other warnings, it does not stop the write.
    cli_support::Warn(err, "set", (scheme.bitmapPath.empty() ? std::string("(no strip)") : scheme.bitmapPath) +
                                      ": the bitmap strip cannot be loaded");
  }

  // Writes to the path the reader reported, so the file that was read is the one replaced.
  if (const FileWriteResult written = WriteSchemeData(report.path, scheme, project.projectFolder); !written.ok) {
    Fail(err, "set", written.path + ": " + written.message + " (" + written.reason + ")");
    return kExitError;
  }
  out << "Wrote " << report.path << kTextNewline;
  return kExitOk;
}
