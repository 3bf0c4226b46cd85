// Where the editor's settings and help files live: beside the program file,
// whatever the program file is called.
#pragma once

#include <string>
#include <string_view>

constexpr const char* kSettingsFileName = "Brisvel.ini";
constexpr const char* kHelpFileName = "Brisvel.chm";

// The program path up to and including its last backslash, then the name.
std::string FileBesideProgram(std::string_view programPath, std::string_view fileName);
