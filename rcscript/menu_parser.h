// Reads the MENU and MENUEX resources of a script into the node list.
#pragma once

#include <cstdint>
#include <string_view>

#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"

// The command id a MENUITEM or POPUP statement gives in this token: digits,
// a hexadecimal or suffixed C literal, or a defined name; 0 when it is none.
std::uint32_t ResolveMenuId(std::string_view token, const DefineTable& defines);

// Appends the script's entries to the node list. Call it after ReadDefines on
// the same text, so that a name may be used before the line that defines it.
// Nothing in the text is an error: what is not recognised is skipped.
void ParseMenus(std::string_view script, const DefineTable& defines, NodeList& nodes);

// ReadDefines followed by ParseMenus, with the same result, in one pass over
// the text: names are resolved once all defines are known. This is what
// loading a script uses; readFile may be null, and then includes are not read.
void ReadDefinesAndParseMenus(std::string_view script, const std::string& scriptPath, const IncludeReader* readFile,
                              DefineTable& defines, NodeList& nodes);
