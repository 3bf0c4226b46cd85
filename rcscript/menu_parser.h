// Reads the MENU and MENUEX resources of a script into the node list.
#pragma once

#include <cstdint>
#include <string_view>

#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/tokens.h"

// The command id a MENUITEM or POPUP statement gives in this text: a C
// integer constant expression (101, 0x65, 010, IDM_NEW, IDM_BASE + 1) whose
// names are the table's defines, optionally followed by option words; 0 when
// it is unresolved.
std::uint32_t ResolveMenuId(std::string_view idText, const DefineTable& defines);

// The text of the id whose first token is id: up to the next comma outside
// parentheses, or the end of the line, a comment or a quoted text.
std::string_view MenuIdText(std::string_view script, const Token& id);

// Appends the script's entries to the node list. Call it after ReadDefines on
// the same text, so that a name may be used before the line that defines it.
// Nothing in the text is an error: what is not recognised is skipped.
void ParseMenus(std::string_view script, const DefineTable& defines, NodeList& nodes);

// ReadDefines followed by ParseMenus, with the same result, in one pass over
// the text: names are resolved once all defines are known. This is what
// loading a script uses; readFile may be null, and then includes are not read.
void ReadDefinesAndParseMenus(std::string_view script, const std::string& scriptPath, const IncludeReader* readFile,
                              DefineTable& defines, NodeList& nodes);
