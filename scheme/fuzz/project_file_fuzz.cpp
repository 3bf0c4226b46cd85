// libFuzzer target: a project file (.bvp) with arbitrary contents.
//
// A project that is accepted has at least one scheme, a current scheme from
// its list, and an output script in its own folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "scheme/project_file.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/project_file_fuzz.XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp") + "/";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "Fuzz.bvp";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  Project project;
  std::string error;
  if (!ReadProjectFile(path, project, &error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (project.schemes.empty() || project.projectFolder != Folder()) __builtin_trap();
  bool currentListed = false;
  for (const SchemeListEntry& e : project.schemes) {
    if (e.number == project.currentNumber && e.path == project.currentSchemePath) currentListed = true;
    ResolveSchemePath(project.projectFolder, e.path);
  }
  if (!currentListed) __builtin_trap();
  if (!project.outputPath.empty()) {
    if (project.outputPath.compare(0, Folder().size(), Folder()) != 0) __builtin_trap();
    std::string name = project.outputPath.substr(Folder().size());
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) __builtin_trap();
  }
  return 0;
}
