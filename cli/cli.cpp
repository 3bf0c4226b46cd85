// Dispatch of brisvel-cli: the command table, the overall help, and errors for
// arguments no command understands.
#include <ostream>
#include <string>

#include "brisvel_version.h"
#include "cli/commands.h"

namespace {

// One line per command; a new command adds its file and a line here.
const CliCommand kCommands[] = {
    {"menus", "menus [--tsv] SCRIPT.rc", "list the menus of a resource script", RunMenusCommand},
    {"new", "new NAME --folder DIR --script APP.rc --strip STRIP.bmp [--look LOOK] [--dark-look LOOK]", "create a project",
     RunNewCommand},
    {"build", "build PROJECT.bvp", "regenerate a project's output script", RunBuildCommand},
    {"show", "show PROJECT.bvp | SCHEME.bvs", "print the schemes of a project", RunShowCommand},
    {"set", "set SCHEME.bvs OPTION...", "change a scheme's style, fill, colours, items, bitmaps", RunSetCommand},
    {"strip", "strip --size N --out STRIP.bmp IMAGE|FOLDER...", "build a strip with alpha from PNG and ICO images",
     RunStripCommand},
};

constexpr const char* kVersion = BRISVEL_VERSION_STRING;

// The command list comes from kCommands at run time, so a new table row shows up without another
// edit; the examples further down are fixed text and need changing by hand.
void PrintHelp(std::ostream& out) {
  const char* nl = kTextNewline;
  out << "Usage: brisvel-cli COMMAND [OPTIONS] [ARGUMENTS]" << nl << nl
      << "Brisvel's command-line tool: inspects resource scripts and Brisvel projects," << nl
      << "creates projects and builds their output scripts." << nl << nl
      << "Commands:" << nl;
  for (const CliCommand& c : kCommands) {
    std::string synopsis = c.synopsis;
    // Short synopses are padded to 30 characters so that the summaries line up: "build
    // PROJECT.bvp" has 17 and gets 13 blanks. The test also keeps 30 - size() from wrapping round,
    // as the size is unsigned.
    if (synopsis.size() < 30) {
      synopsis.append(30 - synopsis.size(), ' ');
      out << "  " << synopsis << "  " << c.summary << nl;
    } else {
      // A long synopsis gets a line of its own, the summary goes below it.
      out << "  " << synopsis << nl << "  " << std::string(30, ' ') << "  " << c.summary << nl;
    }
  }
  out << nl << "Examples:" << nl
      << "  brisvel-cli menus app.rc" << nl
      << "  brisvel-cli new Demo --folder C:\\Work --script C:\\Src\\app.rc --strip C:\\Art\\strip.bmp" << nl
      << "  brisvel-cli build C:\\Work\\Demo.bvp" << nl
      << "  brisvel-cli show C:\\Work\\Demo.bvp" << nl
      << "  brisvel-cli set C:\\Work\\Demo.bvs --style 3 --item 40001=1,1,2,2" << nl
      << "  brisvel-cli strip --size 24 --out C:\\Art\\menu24.bmp C:\\Art\\icons24" << nl;
  out << nl << "Options:" << nl
      << "  -h, --help     show this help" << nl
      << "  --version      show the version" << nl << nl
      << "Run 'brisvel-cli COMMAND --help' for the options of a command." << nl;
}

}  // namespace

int RunCli(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const char* nl = kTextNewline;
  // Must come first: args[0] below and args.begin() + 1 in the table search need at least one
  // argument.
  if (args.empty()) {
    err << "brisvel-cli: no command given" << nl << "Try 'brisvel-cli --help'." << nl;
    return kExitError;
  }
  const std::string& name = args[0];
  // Only the first argument is looked at, so "build --help" reaches the build command with
  // "--help" as its argument, while "--help build" prints the overall help.
  if (name == "-h" || name == "--help" || name == "help") {
    PrintHelp(out);
    return kExitOk;
  }
  if (name == "--version") {
    out << "brisvel-cli " << kVersion << nl;
    return kExitOk;
  }
  // Names must match exactly, letter case included. The command gets a copy of the arguments
  // without its own name, an empty list when nothing follows it, and its return value becomes the
  // exit code.
  for (const CliCommand& c : kCommands) {
    if (name == c.name) return c.run(CommandArgs(args.begin() + 1, args.end()), out, err);
  }
  // An empty first argument counts as a command and is reported as unknown command ''.
  if (!name.empty() && name[0] == '-') {
    err << "brisvel-cli: unknown option '" << name << "'" << nl;
  } else {
    err << "brisvel-cli: unknown command '" << name << "'" << nl;
  }
  err << "Try 'brisvel-cli --help'." << nl;
  return kExitError;
}
