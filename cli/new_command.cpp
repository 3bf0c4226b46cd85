// brisvel-cli new: creates a project the way the editor's New Project dialog
// does on OK: the project file, its first scheme file with the default scheme,
// and the output script holding that scheme's block.
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "cli/commands.h"
#include "cli/project_args.h"
#include "scheme/output_script.h"
#include "rcscript/script_load.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

const char kNewUsage[] =
    "Usage: brisvel-cli new NAME --folder DIR --script APP.rc --strip STRIP.bmp [--force]\n"
    "\n"
    "Creates the Brisvel project NAME in DIR, as the editor's New Project dialog\n"
    "does: DIR/NAME.bvp (the project file), DIR/NAME.bvs (its first scheme, with\n"
    "the default style and colours and the bitmap strip STRIP.bmp) and\n"
    "DIR/NAMEBV.rc (the output script, one BVSCHEME resource named NAME).\n"
    "The script must hold at least one MENUITEM. The script and strip paths are\n"
    "stored as full paths.\n"
    "\n"
    "  --folder DIR     the folder for the project's files (must exist)\n"
    "  --script APP.rc  the resource script whose menus get images\n"
    "  --strip FILE     the bitmap strip of 16 x 16 images\n"
    "  --force          replace NAME.bvp and NAME.bvs if they exist already\n"
    "  -h, --help       show this help\n"
    "\n"
    "Example:\n"
    "  brisvel-cli new Demo --folder C:\\Work --script C:\\Src\\app.rc --strip C:\\Art\\strip.bmp\n"
    "\n"
    "Exit status: 0 created, 2 error (nothing is replaced without --force).\n";

constexpr const char* kNoMenusText =
    "There are no menu definitions in resource file. Please, choose another file.";

std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  return ec ? path : full.string();
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(path), ec);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

int RunNewCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const auto parsed = cli_support::ParseArgs(args, {"--folder", "--script", "--strip"}, {"--force"});
  if (parsed.help) {
    cli_support::PrintText(out, kNewUsage);
    return kExitOk;
  }
  const std::string* folderArg = parsed.Option("--folder");
  const std::string* scriptArg = parsed.Option("--script");
  const std::string* stripArg = parsed.Option("--strip");
  std::string problem = parsed.error;
  if (problem.empty() && parsed.positional.size() != 1) problem = "give one project NAME";
  if (problem.empty() && (!folderArg || !scriptArg || !stripArg)) problem = "--folder, --script and --strip are needed";
  if (problem.empty() && parsed.positional[0].find_first_of("\\/:*?\"<>|") != std::string::npos) {
    problem = "the project NAME '" + parsed.positional[0] + "' is a file name, without folders or wildcards";
  }
  if (!problem.empty()) {
    Fail(err, "new", problem + " (try 'brisvel-cli new --help')");
    return kExitError;
  }
  const std::string& name = parsed.positional[0];

  const std::string script = FullPath(*scriptArg);
  if (!HasMenuItems(script)) {
    Fail(err, "new", script + ": " + kNoMenusText);
    return kExitError;
  }
  const std::string strip = FullPath(*stripArg);

  std::error_code ec;
  if (!std::filesystem::is_directory(std::filesystem::path(*folderArg), ec)) {
    Fail(err, "new", *folderArg + ": no such folder");
    return kExitError;
  }
  std::string folder = FullPath(*folderArg);
  if (folder.empty() || !IsSeparator(folder.back())) {
    folder += static_cast<char>(std::filesystem::path::preferred_separator);
  }
  const std::string projectFile = folder + name + ".bvp";
  const std::string schemeFile = folder + name + ".bvs";
  if (!parsed.Flag("--force")) {
    for (const std::string& existing : {projectFile, schemeFile}) {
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

  // What opening the new project does, then the dialog's write of the output.
  std::string error;
  std::string output;
  if (!OpenProjectFiles(projectFile, project, state, output, &error)) {
    Fail(err, "new", error);
    return kExitError;
  }
  if (const FileWriteResult written = WriteOutputScript(project.outputPath, output); !written.ok) {
    Fail(err, "new", written.path + ": " + written.message + " (" + written.reason + ")");
    return kExitError;
  }
  out << "Created " << projectFile << kTextNewline << "        " << schemeFile << kTextNewline << "        "
      << project.outputPath << kTextNewline;
  return kExitOk;
}
