// The project path given on the command line: everything after the program's
// own path is one path; leading blanks are skipped and one pair of enclosing
// double quotes is removed (what the registered open command "%1" gives).
#pragma once

#include <string>
#include <string_view>

// The argument text after the program path of a whole command line, as the
// shell's PathGetArgs finds it: the program path ends at its closing quote
// when it is quoted, at the first blank otherwise.
std::string_view ArgumentsOfCommandLine(std::string_view commandLine);

// The project path of the argument text; empty when there is none.
std::string ProjectPathFromArguments(std::string_view arguments);
