/*
 * Reads a project file into a Project and writes its scheme list back. ReadProjectFile clears the
 * project, loads the INI text, gives every scheme a unique number in two passes, makes the first
 * one current and then works out the output and input paths. WriteSchemeList loads the file afresh
 * and exchanges just the scheme lines, so it relies on those unique numbers as keys. The path
 * helpers work on text alone and never look at the disk.
 */
#include "scheme/project_file.h"

#include "base/file_read.h"
#include "base/ini_profile.h"
#include "base/numbers.h"

std::string FolderOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  // The separator is kept, so a file name can be appended directly.
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileNameOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ResolveSchemePath(std::string_view projectFolder, std::string_view storedPath) {
  if (storedPath.find_first_of("\\/") != std::string_view::npos) return std::string(storedPath);
  return std::string(projectFolder) + std::string(storedPath);
}

// "D:\out\menu.rc" and "C:menu.rc" both give "menu.rc".
std::string OutputFileNameFromStored(std::string_view storedValue) {
  // A drive prefix ("C:name") or a stream suffix would name another place too.
  const std::size_t cut = storedValue.find_last_of("\\/:");
  std::string name(cut == std::string_view::npos ? storedValue : storedValue.substr(cut + 1));
  if (name.empty() || name == "." || name == "..") return std::string();
  return name;
}

bool ReadProjectFile(const std::string& path, Project& project, std::string* error) {
  // Cleared before loading, so a failed read leaves no schemes or paths of the previous project
  // behind.
  project = Project();
  project.projectPath = path;
  project.projectFolder = FolderOfPath(path);

  IniDocument doc;
  std::string reason;
  if (!LoadIniFile(path, &doc, &reason)) {
    if (error) *error = path + ": the project file " + reason;
    return false;
  }
  // The number is each scheme's name in the tree and in the file: two schemes
  // with one number, or one with the root's 0, could never be told apart.
  // A key counts as its number only as the file would write that number back.
  std::vector<bool> keyed;
  std::uint32_t largest = 0;
  for (const IniSectionLine& line : doc.ReadSection("Schemes")) {
    if (!line.value) continue;  // a line without "=" names no scheme
    const std::uint32_t number = DecimalToInt(line.key);
    // Writing the number back and comparing rejects keys such as "007", which would return as "7".
    // The signed test also rejects 0 and values above 2147483647.
    bool own = static_cast<std::int32_t>(number) > 0 && IntToDecimal(static_cast<std::int32_t>(number)) == line.key;
    for (const SchemeListEntry& entry : project.schemes) own = own && entry.number != number;
    // An entry without a usable key gets 0 for now, which holds its place in file order until the
    // second pass.
    project.schemes.push_back(SchemeListEntry{own ? number : 0, *line.value});
    keyed.push_back(own);
    if (own && number > largest) largest = number;
  }
  // New numbers wait until the largest key is known, otherwise one could take a number that a
  // later line owns. Keys "2", "x", "2", "5" become 2, 6, 7, 5.
  for (std::size_t i = 0; i < project.schemes.size(); ++i) {
    if (keyed[i]) continue;
    project.schemes[i].number = ++largest;
    project.schemeKeysRenumbered = true;
  }
  // Must come before front() below, which needs at least one entry.
  if (project.schemes.empty()) {
    if (error) {
      *error = path + (doc.Empty() ? ": no such project file, or it is empty"
                                   : ": the project file lists no schemes (section \"Schemes\")");
    }
    return false;
  }
  // The current scheme is the first in file order, not the one with the smallest number.
  project.currentNumber = project.schemes.front().number;
  project.currentSchemePath = project.schemes.front().path;

  const std::string outputName = OutputFileNameFromStored(doc.ReadString("Output", "Resource", ""));
  // Without a usable name the path stays empty; joining would give the folder itself.
  project.outputPath = outputName.empty() ? std::string() : project.projectFolder + outputName;
  LocatedFile input = LocateProjectFile(project.projectFolder, doc.ReadString("Input", "Resource", ""), IsExistingFile);
  project.inputPath = std::move(input.path);
  project.relocatedInput = std::move(input.relocated);
  return true;
}

bool WriteSchemeList(const Project& project, std::string* error) {
  IniDocument doc;
  // Nothing has been changed yet if loading fails.
  if (!LoadIniFile(project.projectPath, &doc, error)) return false;
  // All old lines go before the new ones are written, so a scheme that has left the list cannot
  // survive under its old key.
  for (const IniSectionLine& line : doc.ReadSection("Schemes")) {
    if (line.value) doc.DeleteKey("Schemes", line.key);
  }
  for (const SchemeListEntry& entry : project.schemes) {
    doc.WriteString("Schemes", IntToDecimal(static_cast<std::int32_t>(entry.number)), entry.path);
  }
  // The project is const here, so clearing modified and schemeKeysRenumbered after a successful
  // save is up to the caller.
  return SaveIniFile(project.projectPath, doc, error);
}
