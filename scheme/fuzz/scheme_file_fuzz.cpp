// libFuzzer target: a scheme file (.bvs) with arbitrary contents, read as the
// editor and the tools read it, into the current and the scratch scheme.
//
// Whatever the file holds, the item table must match the header's count, the
// count must stay within bounds, and the output block must be built.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

std::string Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/scheme_file_fuzz.XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp") + "/";
  }();
  return folder;
}

void Put(const std::string& path, const std::uint8_t* data, std::size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Project project;
  project.projectFolder = Folder();
  project.projectPath = project.projectFolder + "Fuzz.bvp";
  Put(project.projectFolder + "Fuzz.bvs", data, size);

  SchemeState state;
  // Pattern paths name files in the fuzzer's folder at most; they are checked, never trusted.
  state.loadPattern = [](const std::string& path) { return path.size() < 512 ? LoadBmpFile(path) : LoadedBitmap(); };
  for (SchemeTarget target : {SchemeTarget::kCurrent, SchemeTarget::kScratch}) {
    std::string output;
    SchemeReadReport report = ReadSchemeFile(project, state, target, "Fuzz.bvs", &output);
    const Scheme& s = target == SchemeTarget::kCurrent ? state.current : state.scratch;
    if (s.items.size() != s.header.itemCount || s.header.itemCount > kMaxSchemeItems) __builtin_trap();
    if (output.find(" BVSCHEME {") == std::string::npos) __builtin_trap();
    if (report.path != project.projectFolder + "Fuzz.bvs") __builtin_trap();
  }
  ClearScratchScheme(state);
  if (!state.scratch.items.empty() || state.scratch.patternBitmapN) __builtin_trap();
  return 0;
}
