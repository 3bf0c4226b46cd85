#include "editor/core/output_place.h"

#include "editor/core/text_compare.h"

std::optional<ProjectReadFile> FileTheOutputWouldReplace(const std::string& outputFullPath,
                                                         const std::vector<ProjectReadFile>& reads) {
  if (outputFullPath.empty()) return std::nullopt;
  for (const ProjectReadFile& read : reads) {
    if (EqualsIgnoringCase(read.fullPath, outputFullPath)) return read;
  }
  return std::nullopt;
}

std::string OutputOverReadFileOpenText(const ProjectReadFile& clash, const std::string& projectFile) {
  return "The output script of this project\n" + clash.fullPath + "\nis " + clash.role +
         ". Saving would overwrite it, so the project is not opened.\nName another output script in [Output] "
         "Resource of\n" + projectFile;
}

std::string OutputOverReadFileReason(const ProjectReadFile& clash) { return "It is " + clash.role + "."; }
