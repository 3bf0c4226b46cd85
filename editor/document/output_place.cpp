#include "editor/document/output_place.h"

#include <windows.h>
#include <shlwapi.h>

#include <vector>

#include "base/file_read.h"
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

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// Only a file of the output script's name, or one named by a short "~" name
// that may stand for it, can be the output script. Resolving every path of a
// project of many schemes (the long-name look-up walks each folder) would make
// opening it many times slower, so only those are resolved, and only the
// scheme files whose text holds such a name are parsed.
class OutputCandidates {
 public:
  OutputCandidates(const std::string& folder, const std::string& outputName)
      : folder_(folder), name_(Lowered(outputName)) {}

  void Add(const std::string& path, const std::string& role) {
    if (path.empty()) return;
    const std::string name = Lowered(FileNameOfPath(path));
    if (name == name_ || name.find('~') != std::string::npos || name_.find('~') != std::string::npos)
      reads_.push_back(ProjectReadFile{FullPathIn(folder_, path), role});
  }

  // The strip and pattern bitmaps a scheme file names.
  void AddFilesOfScheme(const std::string& schemeFile, const std::string& schemeName) {
    std::string bytes;
    if (ReadWholeFile(schemeFile, kMaxProfileFileBytes, &bytes) != FileReadStatus::kOk) return;
    const bool unicode = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                         static_cast<unsigned char>(bytes[1]) == 0xFE;
    const std::string text = Lowered(bytes);
    if (!unicode && text.find(name_) == std::string::npos && text.find('~') == std::string::npos) return;
    const IniDocument doc = IniDocument::FromFileBytes(bytes);
    Add(doc.ReadString("Data", "Bitmaps", ""), "the bitmap strip of " + schemeName);
    Add(doc.ReadString("Data", "Pattern_n", ""), "a pattern bitmap of " + schemeName);
    Add(doc.ReadString("Data", "Pattern_s", ""), "a pattern bitmap of " + schemeName);
  }

  const std::vector<ProjectReadFile>& Reads() const { return reads_; }

 private:
  std::string folder_;
  std::string name_;
  std::vector<ProjectReadFile> reads_;
};

}  // namespace

std::optional<ProjectReadFile> OutputScriptClash(const Project& project, const Scheme* current) {
  if (project.outputPath.empty()) return std::nullopt;
  const std::string& folder = project.projectFolder;
  OutputCandidates candidates(folder, FileNameOfPath(project.outputPath));
  candidates.Add(project.projectPath, "the project file");
  candidates.Add(project.inputPath, "the input script");
  for (const SchemeListEntry& entry : project.schemes) {
    const std::string scheme = ResolveSchemePath(folder, entry.path);
    const std::string name = FileNameOfPath(entry.path);
    candidates.Add(scheme, "the scheme file " + name);
    candidates.AddFilesOfScheme(scheme, name);
  }
  if (current) {
    const std::string name = FileNameOfPath(project.currentSchemePath);
    candidates.Add(current->bitmapPath, "the bitmap strip of " + name);
    if (current->patternBitmapN) candidates.Add(current->patternPathN, "a pattern bitmap of " + name);
    if (current->patternBitmapS) candidates.Add(current->patternPathS, "a pattern bitmap of " + name);
  }
  return FileTheOutputWouldReplace(FullPathIn(folder, project.outputPath), candidates.Reads());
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
