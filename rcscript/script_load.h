// Loading a resource script file into a node list: read the file, take its
// text (converting a UTF-16 file), read the defines of the script and of the
// headers it includes, then the menus.
#pragma once

#include <string>

#include "base/file_read.h"
#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"

// Reads included headers from disk, each bounded like a script.
IncludeReader FileIncludeReader();

// Appends the menus of the script file to nodes. Anything other than kOk
// means the file could not be read, or its menus did not fit in memory
// (kOutOfMemory), and nothing was appended. When defines is
// given it receives the define table (otherwise the table is released).
FileReadStatus LoadMenuScriptFile(const std::string& path, NodeList& nodes, DefineTable* defines = nullptr);

// The same for a script already in memory; includes are read through readFile
// relative to path.
void LoadMenuScriptBytes(std::string bytes, const std::string& path, const IncludeReader& readFile,
                         NodeList& nodes, DefineTable* defines = nullptr);

// True when the file holds at least one MENUITEM token; false when it has
// none, is empty, or cannot be read.
bool HasMenuItems(const std::string& path);
