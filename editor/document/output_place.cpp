#include "editor/document/output_place.h"

#include <windows.h>
#include <shlwapi.h>

#include <vector>

#include "base/ini_profile.h"
#include "editor/document/document.h"
#include "scheme/output_script.h"

namespace {

// One spelling per file: relative names are the project folder's, "." and
// ".." and "/" are resolved, and an existing file's short name gives way to
// its long one.
std::string FullPathIn(const std::string& folder, const std::string& path) {
  const std::string joined = PathIsRelativeA(path.c_str()) ? folder + path : path;
  char full[MAX_PATH] = "";
  DWORD length = GetFullPathNameA(joined.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) return joined;
  char longer[MAX_PATH] = "";
  const DWORD longLength = GetLongPathNameA(full, longer, MAX_PATH);
  return longLength > 0 && longLength < MAX_PATH ? std::string(longer, longLength) : std::string(full, length);
}

void AddRead(std::vector<ProjectReadFile>& reads, const std::string& folder, const std::string& path,
             const std::string& role) {
  if (!path.empty()) reads.push_back(ProjectReadFile{FullPathIn(folder, path), role});
}

}  // namespace

std::optional<ProjectReadFile> OutputScriptClash(const Project& project, const Scheme* current) {
  const std::string& folder = project.projectFolder;
  std::vector<ProjectReadFile> reads;
  AddRead(reads, folder, project.projectPath, "the project file");
  AddRead(reads, folder, project.inputPath, "the input script");
  for (const SchemeListEntry& entry : project.schemes) {
    const std::string scheme = ResolveSchemePath(folder, entry.path);
    const std::string name = FileNameOfPath(entry.path);
    AddRead(reads, folder, scheme, "the scheme file " + name);
    IniDocument doc;
    LoadIniFile(scheme, &doc);  // a file that cannot be read names no strip
    AddRead(reads, folder, doc.ReadString("Data", "Bitmaps", ""), "the bitmap strip of " + name);
    AddRead(reads, folder, doc.ReadString("Data", "Pattern_n", ""), "a pattern bitmap of " + name);
    AddRead(reads, folder, doc.ReadString("Data", "Pattern_s", ""), "a pattern bitmap of " + name);
  }
  if (current) {
    const std::string name = FileNameOfPath(project.currentSchemePath);
    AddRead(reads, folder, current->bitmapPath, "the bitmap strip of " + name);
    if (current->patternBitmapN) AddRead(reads, folder, current->patternPathN, "a pattern bitmap of " + name);
    if (current->patternBitmapS) AddRead(reads, folder, current->patternPathS, "a pattern bitmap of " + name);
  }
  if (project.outputPath.empty()) return std::nullopt;
  return FileTheOutputWouldReplace(FullPathIn(folder, project.outputPath), reads);
}

FileWriteResult CheckOutputPlace(const Project& project, const Scheme* current) {
  if (const std::optional<ProjectReadFile> clash = OutputScriptClash(project, current)) {
    return FileWriteResult{false, kOutputOverReadFileText, clash->fullPath, OutputOverReadFileReason(*clash)};
  }
  return FileWriteResult{};
}

FileWriteResult WriteDocumentOutput() {
  const DocumentState& d = Document();
  const FileWriteResult place = CheckOutputPlace(d.project, &d.scheme.current);
  if (!place.ok) return place;
  return WriteOutputScript(d.project.outputPath, d.outputText);
}
