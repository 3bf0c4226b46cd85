// Reads the MENU resources out of a compiled .res file (what windres -O res
// writes), for comparing our parser with the resource compiler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ResMenuEntry {
  int level;          // 1 for the menu bar, 2 inside a top-level popup, ...
  std::uint32_t id;   // 0 for MENU popups, which carry none
  bool isPopup;
  bool isSeparator;
  std::string text;   // 8-bit (Windows-1252) text as compiled, escapes resolved
};

struct ResMenu {
  bool extended = false;
  bool nameIsNumber = false;
  std::uint32_t nameNumber = 0;
  std::string name;  // when named by a string
  std::vector<ResMenuEntry> entries;
};

// False when the bytes are no well-formed .res file or a menu is damaged.
bool ReadResMenus(const std::string& bytes, std::vector<ResMenu>* menus, std::string* error);
