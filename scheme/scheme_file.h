// Scheme files (.bvs): an INI file whose section "Data" holds the scheme's
// header ("Headers"), colours ("Brushes") and item table ("Items") in the
// struct form, and the paths of its bitmap strip ("Bitmaps") and pattern
// bitmaps ("Pattern_n", "Pattern_s") as text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/safe_write.h"
#include "scheme/project_file.h"
#include "scheme/scheme_record.h"

// Loads a pattern bitmap file; an empty handle when it cannot be loaded. The
// editor passes the platform's loader, tools and tests the BMP check below.
using PatternLoader = std::function<LoadedBitmap(const std::string& path)>;

// Accepts a file that is a readable BMP (a well-formed header and all the
// pixel data it announces); the handle holds the file's bytes.
LoadedBitmap LoadBmpFile(const std::string& path);

// The size in pixels of a file that LoadBmpFile accepts; nullopt for any other.
struct BmpSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
std::optional<BmpSize> ReadBmpFileSize(const std::string& path);

// Headers that announce more entries than this are not believed: no menu
// holds more commands than 16-bit command ids can tell apart.
constexpr std::uint32_t kMaxSchemeItems = 65535;

// The current scheme and the scratch scheme that receives the other schemes
// while the output is rebuilt.
struct SchemeState {
  Scheme current;
  Scheme scratch;  // its bitmapPath stays unused
  PatternLoader loadPattern;
};

enum class SchemeTarget { kScratch = 0, kCurrent = 1 };

// What reading one scheme file found wrong, for tools that must not build
// from a damaged file (the editor goes on with what was read).
struct SchemeReadReport {
  std::string path;                   // the resolved path
  std::vector<std::string> problems;  // one short phrase each
  bool ok() const { return problems.empty(); }
  // The current scheme's strip was missing where "Bitmaps" says and the file
  // of its name in the project folder was taken (no problem: the scheme is
  // whole; the editor tells it in its status bar).
  std::optional<RelocatedFile> relocatedStrip;
};

// Reads a scheme file into the target. A key that cannot be read leaves the
// target's value as it was; the item table always matches the header's
// count. The strip path is found as LocateProjectFile does, so the current
// scheme's bitmapPath is a usable path. When output is given, the scheme's
// block is appended to it.
SchemeReadReport ReadSchemeFile(const Project& project, SchemeState& state, SchemeTarget target,
                                const std::string& storedPath, std::string* output);

// Empties the scratch scheme: zero header and colours, no items, no patterns.
void ClearScratchScheme(SchemeState& state);

// Rebuilds the output text from every scheme file of the project, in list
// order; the current scheme's file is read into the current scheme.
std::vector<SchemeReadReport> RegenerateOutput(const Project& project, SchemeState& state, std::string& output);

// What opening a project reads: the project file (folder, scheme list,
// current scheme, input and output paths), then every scheme file into the
// output text, the first scheme's into the current scheme. Gives false, with
// a reason naming the file, when the project file is refused; reports (when
// given) receives what each scheme file lacked.
bool OpenProjectFiles(const std::string& projectFile, Project& project, SchemeState& state, std::string& output,
                      std::string* error, std::vector<SchemeReadReport>* reports = nullptr);

constexpr const char* kSchemeWriteErrorText = "Error updating scheme file!";

// Writes a scheme's keys into the scheme file at path, in one crash-safe
// replacement, keeping the file's other lines: the part of WriteSchemeFile
// that touches the scheme file alone. Given the project folder, a strip path
// the file already stores in another form for the same file (relative to the
// folder, say) keeps that form.
FileWriteResult WriteSchemeData(const std::string& path, const Scheme& scheme, std::string_view projectFolder = {});

// Writes the current scheme to its file (in one crash-safe replacement) and
// its line to the project file, then, when the project has schemes, rebuilds
// output. The first failure is reported; files that failed keep their old
// content, and state and output stay exactly as they were.
FileWriteResult WriteSchemeFile(const Project& project, SchemeState& state, std::string& output);

// Creates a project: the project file's three lines, then the first scheme
// file with the default scheme and the bitmap strip path. The input script's
// and the strip's paths are stored relative to folder when they lie inside
// it (StoredPathForProject), so that the project folder can be moved. project is reset
// to the new project (current scheme 1, no scheme list yet: opening the
// project reads it). Fails with kDefaultSchemeErrorText when the scheme file
// cannot be created, the project file keeping its lines.
FileWriteResult CreateProject(const std::string& projectFile, const std::string& folder, const std::string& name,
                              const std::string& inputPath, const std::string& bitmapPath, Project& project,
                              SchemeState& state);
