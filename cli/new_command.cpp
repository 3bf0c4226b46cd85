// brisvel-cli new: creates a project the way the editor's New Project dialog
// does on OK: the project file, its first scheme file with the default scheme,
// and the output script holding that scheme's block.
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "base/file_read.h"
#include "base/ini_profile.h"
#include "base/safe_write.h"
#include "cli/project_args.h"
#include "cli/scheme_values.h"
#include "scheme/file_messages.h"
#include "scheme/output_script.h"
#include "rcscript/script_load.h"
#include "scheme/looks.h"
#include "scheme/project_file.h"
#include "scheme/project_paths.h"
#include "scheme/scheme_file.h"

namespace {

const char kNewUsage[] =
    "Usage: brisvel-cli new NAME --folder DIR --script APP.rc --strip STRIP.bmp\n"
    "                       [--look LOOK] [--dark-look LOOK] [--force]\n"
    "\n"
    "Creates the Brisvel project NAME in DIR, as the editor's New Project dialog\n"
    "does: DIR/NAME.bvp (the project file), DIR/NAME.bvs (its first scheme, with\n"
    "the default style and colours and the bitmap strip STRIP.bmp) and\n"
    "DIR/NAMEBV.rc (the output script, one BVSCHEME resource named NAME).\n"
    "The script must hold at least one MENUITEM, and the strip must be a bitmap\n"
    "that loads; the number of 16 x 16 images it holds is shown, and a height\n"
    "other than 16 or a width that is no multiple of 16 is warned about. A script or strip inside DIR\n"
    "(or a folder below it) is stored relative to DIR, so that the project\n"
    "folder can be moved as a whole; one elsewhere is stored as a full path.\n"
    "\n"
    "  --folder DIR     the folder for the project's files (must exist)\n"
    "  --script APP.rc  the resource script whose menus get images\n"
    "  --strip FILE     the bitmap strip of 16 x 16 images\n"
    "  --look LOOK      give the scheme a ready look instead of the default one:\n"
    "                   Classic (the default), Light, Dark, HighContrast or\n"
    "                   Windows11\n"
    "  --dark-look LOOK add a dark partner: the scheme NAMEDark (DIR/NAMEDark.bvs,\n"
    "                   the same strip, this look, for example Dark), which\n"
    "                   Bvrun uses instead of NAME while the system's apps use\n"
    "                   the dark theme\n"
    "  --force          replace an existing project NAME.bvp and its scheme\n"
    "                   files as a whole (nothing of the old project file is kept)\n"
    "  -h, --help       show this help\n"
    "\n"
    "Example:\n"
    "  brisvel-cli new Demo --folder C:\\Work --script C:\\Src\\app.rc --strip C:\\Art\\strip.bmp\n"
    "  brisvel-cli new Demo --folder C:\\Work --script C:\\Src\\app.rc --strip C:\\Art\\strip.bmp --look Light --dark-look Dark\n"
    "\n"
    "Exit status: 0 created, 2 error (nothing is replaced without --force).\n";

using cli_support::FullPath;

// The error_code form does not throw: a path that cannot be looked up counts as not there.
bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(path), ec);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

// Works in two halves. Up to the --force check the input is only checked, so bad arguments, a
// script without menus or an unusable strip are turned down before the project is created. After
// that each step builds on the one before: CreateProject, the look, the dark partner, opening the
// project to get the output text, and writing that text. The first failure ends the command with
// kExitError.
int RunNewCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const auto parsed =
      cli_support::ParseArgs(args, {"--folder", "--script", "--strip", "--look", "--dark-look"}, {"--force"});
  // Help comes before any complaint, so "new --help" works without a NAME. ParseArgs stops at the
  // first unknown option, though: "--bogus --help" is reported as an error, "--help --bogus" shows
  // the help.
  if (parsed.help) {
    cli_support::PrintText(out, kNewUsage);
    return kExitOk;
  }
  // Each pointer is null when its option was not given; of a repeated option the first value
  // counts.
  const std::string* folderArg = parsed.Option("--folder");
  const std::string* scriptArg = parsed.Option("--script");
  const std::string* stripArg = parsed.Option("--strip");
  // The first problem found is kept, as each later test runs only while problem is empty. That
  // order also guards positional[0], which is read only after the count was found to be 1.
  std::string problem = parsed.error;
  if (problem.empty() && parsed.positional.size() != 1) problem = "give one project NAME";
  if (problem.empty() && (!folderArg || !scriptArg || !stripArg)) problem = "--folder, --script and --strip are needed";
  // NAME is joined to the folder to form file names, so a separator in it, as in "sub/Demo", would
  // lead to another folder.
  if (problem.empty() && parsed.positional[0].find_first_of("\\/:*?\"<>|") != std::string::npos) {
    problem = "the project NAME '" + parsed.positional[0] + "' is a file name, without folders or wildcards";
  }
  const Look* look = nullptr;
  const Look* darkLook = nullptr;
  // Each pair holds an option and the address of the pointer it sets, so what FindLook returns
  // lands in look or darkLook. Past the problem check, a null pointer means the option was not
  // given, and the steps below skip that look.
  for (const auto& [option, chosen] : {std::pair{"--look", &look}, std::pair{"--dark-look", &darkLook}}) {
    const std::string* given = parsed.Option(option);
    if (!problem.empty() || !given) continue;
    *chosen = FindLook(*given);
    if (!*chosen) problem = std::string(option) + " " + *given + ": " + cli_support::NoSuchLook();
  }
  if (!problem.empty()) {
    Fail(err, "new", problem + " (try 'brisvel-cli new --help')");
    return kExitError;
  }
  const std::string& name = parsed.positional[0];

  const std::string script = FullPath(*scriptArg);
  if (!HasMenuItems(script)) {
    std::string bytes;
    // HasMenuItems gave only a no; reading the script here tells an unreadable file from one that
    // was read but has no MENUITEM.
    const FileReadStatus status = ReadWholeFile(script, kMaxScriptFileBytes, &bytes);
    Fail(err, "new",
         script + ": " + (status != FileReadStatus::kOk ? FileReadStatusText(status)
                                                        : "no menus (no MENUITEM), give the script of an application"));
    return kExitError;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::path(*folderArg), ec)) {
    Fail(err, "new", *folderArg + ": no such folder");
    return kExitError;
  }
  // File names are appended directly, so the folder has to end in a separator: "C:\Work" becomes
  // "C:\Work\" and then "C:\Work\Demo.bvp". A folder that already ends in either kind of slash
  // gets no second one.
  std::string folder = FullPath(*folderArg);
  if (folder.empty() || !IsSeparator(folder.back())) {
    folder += static_cast<char>(std::filesystem::path::preferred_separator);
  }
  // The strip must be a bitmap that loads; its images are 16 pixels wide.
  const std::string strip = FullPath(*stripArg);
  const cli_support::StripInfo stripInfo = cli_support::ReadStrip(strip);
  if (!stripInfo.loaded) {
    Fail(err, "new", strip + ": " + (Exists(strip) ? "no bitmap that can be loaded" : "no such file"));
    return kExitError;
  }
  for (const std::string& warning : CheckStrip(strip, stripInfo.width, stripInfo.height).warnings) {
    cli_support::Warn(err, "new", warning);
  }

  const std::string projectFile = folder + name + ".bvp";
  const std::string schemeFile = folder + name + ".bvs";
  const std::string darkName = DarkPartnerName(name);
  const std::string darkFile = folder + darkName + ".bvs";
  // One existing file of the list is enough to stop here, before CreateProject runs. The dark
  // scheme's file counts only when --dark-look was given.
  if (!parsed.Flag("--force")) {
    std::vector<std::string> files = {projectFile, schemeFile};
    if (darkLook) files.push_back(darkFile);
    for (const std::string& existing : files) {
      if (Exists(existing)) {
        Fail(err, "new", existing + ": exists already (give --force to replace the project)");
        return kExitError;
      }
    }
  }

  Project project;
  SchemeState state;
  state.loadPattern = LoadBmpFile;
  const FileWriteResult created = CreateProject(projectFile, folder, name, script, strip, project, state);
  if (!created.ok) {
    Fail(err, "new", created.path + ": " + created.message + " (" + created.reason + ")");
    return kExitError;
  }

  // The look, and the dark partner beside the scheme in the list: opening
  // the project then writes both blocks into the output script.
  if (look) {
    // The look is applied to the scheme in memory, so the scheme file has to be written after it.
    ApplyLook(state.current, *look);
    if (const FileWriteResult written = WriteSchemeData(schemeFile, state.current, folder); !written.ok) {
      Fail(err, "new", written.path + ": " + written.message + " (" + written.reason + ")");
      return kExitError;
    }
  }
  if (darkLook) {
    Scheme dark;
    SetDefaultScheme(dark);
    // Stored as the first scheme stores it, relative to the project folder
    // when the strip lies inside it.
    dark.bitmapPath = StoredPathForProject(folder, strip);
    ApplyLook(dark, *darkLook);
    std::string reason;
    FileWriteResult written;
    // WriteSchemeData runs only when this first write worked. Both outcomes end up in written, so
    // that the check at the end of the block reports them alike.
    if (!WriteFileSafely(darkFile, "", &reason)) {
      written = FileWriteResult{false, kDefaultSchemeErrorText, darkFile, reason};
    } else {
      written = WriteSchemeData(darkFile, dark, folder);
    }
    // The dark scheme is entered in the project file only once its own file has been written, so a
    // failed write adds no entry for it. The entry holds the bare file name without the folder,
    // which lets the project folder be moved.
    if (written.ok && !ini::WriteString(projectFile, "Schemes", "2", darkName + ".bvs", &reason)) {
      written = FileWriteResult{false, kProjectWriteErrorText, projectFile, reason};
    }
    if (!written.ok) {
      Fail(err, "new", written.path + ": " + written.message + " (" + written.reason + ")");
      return kExitError;
    }
  }

  // What opening the new project does, then the dialog's write of the output.
  std::string error;
  std::string output;
  // Has to follow the dark scheme's entry in the project file, since the output is to hold the
  // blocks of both schemes. The text comes back in output, and the next step writes it to
  // project.outputPath.
  if (!OpenProjectFiles(projectFile, project, state, output, &error)) {
    Fail(err, "new", error);
    return kExitError;
  }
  if (const FileWriteResult written = WriteOutputScript(project.outputPath, output); !written.ok) {
    Fail(err, "new", written.path + ": " + written.message + " (" + written.reason + ")");
    return kExitError;
  }
  // Reached only when no step has failed. The eight blanks set the further paths below the first
  // one, after "Created ".
  out << "Created " << projectFile << kTextNewline << "        " << schemeFile << kTextNewline;
  if (darkLook) out << "        " << darkFile << kTextNewline;
  out << "        " << project.outputPath << kTextNewline << "Strip: " << strip << " (" << stripInfo.images
      << (stripInfo.images == 1 ? " image" : " images") << " of 16 x 16)" << kTextNewline;
  return kExitOk;
}
