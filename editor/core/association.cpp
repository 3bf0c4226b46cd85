/*
 * Builds and takes apart the command registered for opening a file.
 */
#include "editor/core/association.h"

std::string OpenCommandForProgram(std::string_view programPath) {
  std::string command = "\"";
  command += programPath;
  command += "\" \"%1\"";
  return command;
}

std::string ProgramPathOfCommand(std::string_view command) {
  if (!command.empty() && command.front() == '"') {
    const std::size_t close = command.find('"', 1);
    // With the closing quote at index 6, characters 1 to 5 are taken; without one, everything
    // after the first quote.
    return std::string(command.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  const std::size_t end = command.find_first_of(" \t\r\n");
  return std::string(command.substr(0, end));
}
