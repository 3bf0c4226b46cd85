/*
 * Keeps the folder part with its backslash; a program path without one gives the bare file name.
 */
#include "editor/core/settings_paths.h"

std::string FileBesideProgram(std::string_view programPath, std::string_view fileName) {
  const std::size_t slash = programPath.find_last_of('\\');
  std::string path(slash == std::string_view::npos ? std::string_view() : programPath.substr(0, slash + 1));
  path += fileName;
  return path;
}
