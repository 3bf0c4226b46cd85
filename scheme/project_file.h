// The project file (.bvp): an INI file with the sections "Input" (the script
// whose menus are customised), "Output" (the output script's file name) and
// "Schemes" (number = stored path of each scheme file, in list order).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/project_paths.h"

struct SchemeListEntry {
  std::uint32_t number = 0;  // the key of its line; unique within a project
  std::string path;          // a bare file name (in the project folder) or a full path
};

struct Project {
  std::string projectPath;    // full path of the project file
  std::string projectFolder;  // projectPath up to and including its last separator
  // The stored path resolved: a path relative to the project folder put after
  // it, an absolute one as stored, or the file of its name in the project
  // folder when that one is missing (see relocatedInput).
  std::string inputPath;
  std::string outputPath;     // projectFolder + the output script's file name
  std::vector<SchemeListEntry> schemes;
  std::uint32_t currentNumber = 0;
  std::string currentSchemePath;  // stored path of the current scheme's file
  bool modified = false;
  // Reading gave some schemes numbers other than their keys in the file (a
  // key used twice, 0, or no number): the file's "Schemes" lines are written
  // anew from the list at the next write, so that file and list agree again.
  bool schemeKeysRenumbered = false;
  // Set by reading the project file when the stored input script was missing
  // and the file of its name in the project folder was taken: the editor says
  // so in its status bar. The project file itself is left as it is.
  std::optional<RelocatedFile> relocatedInput;
};

// Messages the user sees (caption "Program Error").
constexpr const char* kDefaultSchemeErrorText = "Error default scheme file!";
constexpr const char* kProjectWriteErrorText = "Error updating project file!";

// Everything up to and including the last "\" (or "/"); "" for a bare name.
std::string FolderOfPath(std::string_view path);
// The text after the last "\" (or "/").
std::string FileNameOfPath(std::string_view path);

// A stored scheme path holding a "\" or a "/" is used unchanged; a bare file
// name lives in the project folder.
std::string ResolveSchemePath(std::string_view projectFolder, std::string_view storedPath);

// The output script always lands in the project folder: only the file-name
// part of the stored value counts, so a project file from elsewhere cannot
// make a save overwrite some other file. Gives "" when no usable name is left
// (an empty value, "." or "..").
std::string OutputFileNameFromStored(std::string_view storedValue);

// Reads a project file into project (its path, folder, scheme list, current
// scheme, input and output paths), replacing what it held. The input path is
// found as LocateProjectFile does. Lines of "Schemes" without "=" are skipped.
// Every other line is kept, in file order, with a number of its own that is
// not 0: its key when that is a positive number no earlier line has, otherwise
// the next number after the largest. A file that cannot be read, or lists no scheme,
// is refused: false, with a one-line reason that names the file.
bool ReadProjectFile(const std::string& path, Project& project, std::string* error);

// Replaces the "Schemes" lines of the project file by the list, in list order;
// the file's other lines stay as they are.
bool WriteSchemeList(const Project& project, std::string* error);
