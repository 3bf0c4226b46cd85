/*
 * Cuts the program path off a command line and turns the rest into a project path.
 */
#include "editor/core/command_line.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string_view ArgumentsOfCommandLine(std::string_view line) {
  // Blanks between quotes do not end the program path: "C:\a b\e.exe" p.bvp breaks after the
  // closing quote and leaves p.bvp.
  std::size_t i = 0;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (IsBlank(line[i]) && !quoted) break;
  }
  while (i < line.size() && IsBlank(line[i])) ++i;
  return line.substr(i);
}

std::string ProjectPathFromArguments(std::string_view arguments) {
  std::size_t start = 0;
  while (start < arguments.size() && IsBlank(arguments[start])) ++start;
  std::string_view path = arguments.substr(start);
  // Only a path that is quoted as a whole loses its quotes.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  return std::string(path);
}
