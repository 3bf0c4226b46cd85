// brisvel-cli strip: builds a bitmap strip for the menus from single images,
// the form icon sets come in (folders of PNG files, or ICO files with several
// sizes): a 32-bit BMP with alpha, one column per image, in the order given.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "base/safe_write.h"
#include "cli/commands.h"
#include "cli/project_args.h"
#include "cli/strip_image.h"

namespace {

const char kStripUsage[] =
    "Usage: brisvel-cli strip --size N --out STRIP.bmp IMAGE|FOLDER...\n"
    "\n"
    "Builds a bitmap strip from PNG and ICO images: a 32-bit BMP with alpha,\n"
    "N pixels high, one N x N column per image, in the order given (a folder's\n"
    ".png and .ico files in the order of their names). Every PNG must be\n"
    "N x N; from an ICO file its N x N image is taken. Give Bvrun strips of\n"
    "16, 24 and 32 pixels (BVRInitValuesEx) for menus at 96, 144 and 192 DPI.\n"
    "Nothing is written when an image cannot be read or has the wrong size.\n"
    "\n"
    "  --size N        the images' side, 1 to 256\n"
    "  --out FILE      the strip to write (replaced when it exists)\n"
    "  -h, --help      show this help\n"
    "\n"
    "Example:\n"
    "  brisvel-cli strip --size 24 --out menu24.bmp icons\\24\\new.png icons\\24\\open.png\n"
    "\n"
    "Exit status: 0 written, 2 error.\n";

// Applies only to what is found in a folder. A file named directly on the command line is not
// filtered by its ending; LoadImageFile judges it by its contents.
bool IsImageName(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  return cli_support::EndsWithNoCase(name, ".png") || cli_support::EndsWithNoCase(name, ".ico");
}

}  // namespace

// Goes from arguments to a flat list of files, then to decoded images, then to one BMP in memory.
// The output path is not written until every image has loaded.
int RunStripCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  using cli_support::Fail;
  const auto parsed = cli_support::ParseArgs(args, {"--size", "--out"}, {});
  if (parsed.help) {
    cli_support::PrintText(out, kStripUsage);
    return kExitOk;
  }
  const std::string* sizeArg = parsed.Option("--size");
  const std::string* outArg = parsed.Option("--out");
  // Holds the first problem only. The later checks depend on the earlier ones: sizeArg is
  // dereferenced below only because a missing --size has been caught here.
  std::string problem = parsed.error;
  if (problem.empty() && (!sizeArg || !outArg)) problem = "--size and --out are needed";
  if (problem.empty() && parsed.positional.empty()) problem = "give the images (files or folders)";
  int side = 0;
  if (problem.empty()) {
    const std::string& s = *sizeArg;
    // The digit test keeps out text such as '24px', which std::stoi would accept as 24, and the
    // limit of three characters keeps the number within its range. '999' gets through here and
    // fails the range check; an empty or non-numeric value becomes 0 and fails there too.
    const bool digits = !s.empty() && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
    side = digits ? std::stoi(s) : 0;
    if (side < 1 || side > 256) problem = "--size " + s + ": give a side of 1 to 256 pixels";
  }
  if (!problem.empty()) {
    Fail(err, "strip", problem + " (try 'brisvel-cli strip --help')");
    return kExitError;
  }

  std::vector<std::string> files;
  for (const std::string& arg : parsed.positional) {
    std::error_code ec;
    const std::filesystem::path path(arg);
    // With the error code a path that does not exist gives false instead of throwing. It then goes
    // into the list as a file, and the loading step reports it.
    if (std::filesystem::is_directory(path, ec)) {
      std::vector<std::string> inFolder;
      for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
        // Only the folder's own files are taken; subfolders are not entered.
        if (entry.is_regular_file(ec) && IsImageName(entry.path())) inFolder.push_back(entry.path().string());
      }
      // The iterator's order is unspecified, and the order decides the image numbers. Names are
      // compared character by character, so '10.png' comes before '2.png' and capitals before
      // small letters.
      std::sort(inFolder.begin(), inFolder.end());
      if (inFolder.empty()) {
        Fail(err, "strip", arg + ": no .png or .ico files in the folder");
        return kExitError;
      }
      // Inserted at the argument's own position, so files and folders can be mixed and the columns
      // still follow the command line.
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else {
      files.push_back(arg);
    }
  }
  // Counted after the folders are expanded, so one folder with 256 images is refused as well.
  if (files.size() > 255) {
    Fail(err, "strip", std::to_string(files.size()) + " images: a scheme names at most 255");
    return kExitError;
  }

  // Every image is read before anything is written, and every problem told.
  std::vector<strip::Image> images(files.size());
  bool failed = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string why;
    // Success means that the image is exactly side x side, which StripBmp depends on.
    if (!strip::LoadImageFile(files[i], side, &images[i], &why)) {
      Fail(err, "strip", files[i] + ": " + why);
      failed = true;
    }
  }
  if (failed) return kExitError;

  const std::vector<std::uint8_t> bmp = strip::StripBmp(images, side);
  std::string why;
  // The length is passed explicitly because the BMP contains zero bytes.
  if (!WriteFileSafely(*outArg, std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()), &why)) {
    Fail(err, "strip", *outArg + ": " + why);
    return kExitError;
  }
  out << "Wrote " << *outArg << " (" << images.size() << " images of " << side << " x " << side << ")"
      << kTextNewline;
  return kExitOk;
}
