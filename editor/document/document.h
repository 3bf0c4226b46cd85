// The open document: the project, its current scheme, the input script's
// menus, the current menu item and the output text, in one record that lives
// for the whole run (the editor has one document). document/ changes it; the
// panes show it and change the current scheme's values.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "rcscript/menu_nodes.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

// The menu item being worked on: the one selected in the Menu Items tree.
struct CurrentItem {
  std::uint32_t commandId = 0;  // 0 when there is none
  std::int32_t fValid = 0;      // -1 when it is a tree node that can take images
  std::uint32_t images = 0;     // its images word in the current scheme's item table
  std::int32_t state = 0;       // state number 0 to 4 picked in the Preview list
  std::string szText;           // the tree node's text
  HTREEITEM treeItem = nullptr;
};

// The open project and what lives and dies with it.
struct DocumentState {
  Project project;     // project.modified is the editor's modified flag
  SchemeState scheme;  // scheme.current is the current scheme
  NodeList nodes;      // the input script's menus
  CurrentItem currentItem;
  std::string outputText;  // what the Output pane shows and Save writes
};

DocumentState& Document();
