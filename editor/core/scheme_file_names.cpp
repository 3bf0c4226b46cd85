/*
 * Works on path text alone and leaves splitting, joining and case-blind comparison to shared
 * helpers.
 */
#include "editor/core/scheme_file_names.h"

#include "editor/core/text_compare.h"
#include "scheme/project_file.h"

bool HasSchemeExtension(std::string_view path) { return EndsWithIgnoringCase(path, ".bvs"); }

std::string ReplaceExtensionWithBvs(std::string_view path, std::size_t extensionOffset) {
  const std::size_t nameStart = path.size() - FileNameOfPath(path).size();
  // An offset that points into the folder part, or not just after a dot, counts as no extension.
  // For "a.txt" with offset 2 the first two characters stay, giving "a.bvs".
  if (extensionOffset == 0 || extensionOffset <= nameStart || extensionOffset > path.size() ||
      path[extensionOffset - 1] != '.') {
    return std::string(path) + ".bvs";
  }
  return std::string(path.substr(0, extensionOffset)) + "bvs";
}

std::string ResolveTypedSchemePath(std::string_view projectFolder, std::string_view typed) {
  return ResolveSchemePath(projectFolder, typed);
}

std::string StoredSchemePath(std::string_view projectFolder, std::string_view fullPath) {
  // With no project folder the path is stored unchanged.
  if (!projectFolder.empty() && EqualsIgnoringCase(FolderOfPath(fullPath), projectFolder)) {
    return FileNameOfPath(fullPath);
  }
  return std::string(fullPath);
}
