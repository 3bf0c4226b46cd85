// Where the output script may be written: never over a file the project
// reads (its input script, its project and scheme files, their strips and
// pattern bitmaps), whatever a project file or the New Project dialog names.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A file the project reads, by its full path, and what it is to the project
// ("the input script", "the bitmap strip of Blue.bvs", ...).
struct ProjectReadFile {
  std::string fullPath;
  std::string role;
};

// The first file the project reads that is the output script itself, full
// paths compared without regard to case; nullopt when the output script is
// none of them.
std::optional<ProjectReadFile> FileTheOutputWouldReplace(const std::string& outputFullPath,
                                                         const std::vector<ProjectReadFile>& reads);

// Opening such a project is refused with this text (caption "Program Error").
std::string OutputOverReadFileOpenText(const ProjectReadFile& clash, const std::string& projectFile);
// Writing the output script over such a file is refused: the message, the
// file and the reason, as every failed write is told.
constexpr const char* kOutputOverReadFileText = "The output script is not written over a file the project reads:";
std::string OutputOverReadFileReason(const ProjectReadFile& clash);
