// The file association's open command: the program's path in double quotes,
// a blank and "%1" in double quotes; and the program path read back out of a
// registered command.
#pragma once

#include <string>
#include <string_view>

std::string OpenCommandForProgram(std::string_view programPath);

// The program path at the start of a registered command: up to the closing
// quote when it starts with one, otherwise up to the first blank, tab,
// carriage return or line feed.
std::string ProgramPathOfCommand(std::string_view command);
