// brisvel-cli build: regenerates a project's output script from its scheme
// files, for build systems that run it before the resource compiler.
#include <ostream>
#include <string>

#include "base/file_read.h"
#include "cli/commands.h"
#include "cli/project_args.h"
#include "cli/scheme_values.h"
#include "scheme/output_script.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

// Runs the build command as a row of checks that must all pass before the output script is
// touched: arguments, loading the project and its schemes, an output path, and no reported
// problems. The rendered text is then compared with the file on disk and written only if it
// differs. A second pass reads each scheme alone to warn about image numbers. Errors and warnings
// go to err, help and the summary to out.
const char kBuildUsage[] =
    "Usage: brisvel-cli build [--quiet] PROJECT.bvp\n"
    "\n"
    "Regenerates the project's output script (NAMEBV.rc in the project folder)\n"
    "from its scheme files: one BVSCHEME resource per scheme, in the order of the\n"
    "project file, and the BITMAP statements of pattern-fill schemes. Run it\n"
    "before the resource compiler. Nothing is written when a scheme file is\n"
    "missing or damaged, or a pattern bitmap cannot be loaded; the old output\n"
    "script then stays as it was. An output script that already holds exactly\n"
    "the new text is left untouched, so its time stamp only changes with it.\n"
    "Image numbers beyond a scheme's bitmap strip are warned about.\n"
    "\n"
    "  --quiet     print nothing on success\n"
    "  -h, --help  show this help\n"
    "\n"
    "Example:\n"
    "  brisvel-cli build C:\\Work\\Demo.bvp && windres C:\\Work\\DemoBV.rc -O coff -o demobv.o\n"
    "\n"
    "Exit status: 0 written (or already up to date), 2 error.\n";

// The output scripts are small; a bigger file is not one of ours anyway.
constexpr std::uint64_t kMaxOutputCompareBytes = 256ull * 1024 * 1024;

}  // namespace

int RunBuildCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const auto parsed = cli_support::ParseArgs(args, {}, {"--quiet"});
  if (parsed.help) {
    cli_support::PrintText(out, kBuildUsage);
    return kExitOk;
  }
  if (!parsed.error.empty() || parsed.positional.size() != 1) {
    Fail(err, "build",
         (parsed.error.empty() ? std::string("give one project file") : parsed.error) +
             " (try 'brisvel-cli build --help')");
    return kExitError;
  }
  const std::string& projectFile = parsed.positional[0];

  Project project;
  SchemeState state;
  state.loadPattern = LoadBmpFile;
  std::string output;
  std::string error;
  std::vector<SchemeReadReport> reports;
  if (!OpenProjectFiles(projectFile, project, state, output, &error, &reports)) {
    Fail(err, "build", error);
    return kExitError;
  }
  if (project.outputPath.empty()) {
    Fail(err, "build", projectFile + ": the project file names no output script (\"Output\", \"Resource\")");
    return kExitError;
  }

  bool damaged = false;
  for (const SchemeReadReport& report : reports) {
    for (const std::string& problem : report.problems) {
      Fail(err, "build", report.path + ": " + problem);
      damaged = true;
    }
  }
  if (damaged) {
    Fail(err, "build", project.outputPath + ": not written, the old output script is kept");
    return kExitError;
  }

  std::string existing;
  const bool upToDate = ReadWholeFile(project.outputPath, kMaxOutputCompareBytes, &existing) == FileReadStatus::kOk &&
                        existing == output;
  if (!upToDate) {
    if (const FileWriteResult written = WriteOutputScript(project.outputPath, output); !written.ok) {
      Fail(err, "build", written.path + ": " + written.message + " (" + written.reason + ")");
      return kExitError;
    }
  }
  // Image numbers beyond a scheme's strip draw nothing: worth a warning, not a refusal.
  for (const SchemeListEntry& entry : project.schemes) {
    SchemeState one;
    one.loadPattern = LoadBmpFile;
    const SchemeReadReport report = ReadSchemeFile(project, one, SchemeTarget::kCurrent, entry.path, nullptr);
    if (report.relocatedStrip) cli_support::Warn(err, "build", report.path + ": " + RelocatedFileText(*report.relocatedStrip));
    if (one.current.items.empty()) continue;
    const std::string stripPath = ResolveSchemePath(project.projectFolder, one.current.bitmapPath);
    const cli_support::StripInfo strip = cli_support::ReadStrip(stripPath);
    if (!strip.loaded) {
      cli_support::Warn(err, "build", report.path + ": " + (stripPath.empty() ? "(no strip)" : stripPath) +
                                          ": the bitmap strip cannot be loaded");
      continue;
    }
    for (const std::string& w : cli_support::ImagesBeyondStrip(one.current.items, strip.images))
      cli_support::Warn(err, "build", report.path + ": " + w);
  }
  if (!parsed.Flag("--quiet")) {
    out << (upToDate ? "Up to date: " : "Wrote ") << project.outputPath << " (" << project.schemes.size()
        << (project.schemes.size() == 1 ? " scheme)" : " schemes)") << kTextNewline;
  }
  return kExitOk;
}
