#include "rcscript/script_load.h"

#include <new>
#include <string_view>
#include <utility>

#include "base/mapped_file.h"
#include "rcscript/menu_parser.h"
#include "rcscript/script_text.h"
#include "rcscript/tokens.h"

IncludeReader FileIncludeReader() {
  return [](const std::string& path, std::string* bytes) {
    return ReadWholeFile(path, kMaxScriptFileBytes, bytes) == FileReadStatus::kOk;
  };
}

void LoadMenuScriptBytes(std::string bytes, const std::string& path, const IncludeReader& readFile,
                         NodeList& nodes, DefineTable* defines) {
  std::string text = ScriptTextFromBytes(std::move(bytes));
  DefineTable local;
  DefineTable& table = defines ? *defines : local;
  ReadDefinesAndParseMenus(text, path, &readFile, table, nodes);
}

FileReadStatus LoadMenuScriptFile(const std::string& path, NodeList& nodes, DefineTable* defines) {
  // Scripts are read once from start to end: through a mapping, the bytes
  // are neither copied nor held twice.
  MappedFile file;
  FileReadStatus status = file.Open(path, kMaxScriptFileBytes);
  if (status != FileReadStatus::kOk) return status;
  std::size_t before = nodes.size();
  try {
    std::string converted;
    const std::string_view text = ScriptTextOf(file.bytes(), &converted);
    DefineTable local;
    const IncludeReader readFile = FileIncludeReader();
    ReadDefinesAndParseMenus(text, path, &readFile, defines ? *defines : local, nodes);
  } catch (const std::bad_alloc&) {
    // A huge script in a 32-bit process: give up cleanly instead of failing later.
    nodes.Truncate(before);
    if (defines) defines->clear();
    return FileReadStatus::kOutOfMemory;
  }
  return FileReadStatus::kOk;
}

bool HasMenuItems(const std::string& path) {
  MappedFile file;
  if (file.Open(path, kMaxScriptFileBytes) != FileReadStatus::kOk || file.bytes().empty()) return false;
  // The same text the parser reads, so that a UTF-16 script with menus is
  // not refused here only to be read successfully later.
  std::string converted;
  std::string_view text;
  try {
    text = ScriptTextOf(file.bytes(), &converted);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t pos = 0;
  while (pos < text.size()) {
    Token t = NextToken(text, pos);
    if (TokenIs(t.text, "MENUITEM")) return true;
    pos = t.next;
  }
  return false;
}
