// What ReadDefines and the one-pass loader share: reading "#define" lines and
// following includes, fed with the script's tokens one at a time.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "rcscript/defines.h"
#include "rcscript/tokens.h"

// The files one script has read so far, and what they cost.
struct IncludeWalk {
  std::set<std::string> seen;  // normalised paths of every file read so far
  int filesRead = 0;
  std::uint64_t bytesRead = 0;
};

// Reads the defines of the file that #include "name" names in the file
// includingPath, which stands at the given depth (0 for the script itself),
// unless it was read before or a limit is reached.
void ReadIncludedDefines(std::string_view name, const std::string& includingPath, const IncludeReader* readFile,
                         DefineTable& defines, IncludeWalk* walk, int depth);

// One "#define" line: the name that follows the keyword on its line and the
// value's text up to the end of the line (continued by a backslash at its
// end; a block comment that spans lines continues it too).
struct DefineLine {
  std::string_view name;   // empty when no name follows on the line
  std::string_view value;  // as written, comments included
  bool functionLike = false;
  std::size_t end = 0;     // where the logical line ends
};
DefineLine ReadDefineLine(std::string_view script, std::size_t afterKeyword);

// True when t is a "#define" directive: unquoted, first on its line after
// blanks at most.
bool IsDefineDirective(std::string_view script, const Token& t);

// ReadDefines as a machine fed every token of a script in order. Consumed
// gives the position where the scan goes on: past the whole line for a
// define, whose name and value are no tokens of the script's statements.
class DefineReader {
 public:
  DefineReader(std::string_view script, DefineTable& defines, const std::string& scriptPath,
               const IncludeReader* readFile, IncludeWalk* walk, int depth);
  std::size_t Consumed(const Token& t) {
    // Nearly every token is something else: look no further than its start.
    if (!expectFile_ && (t.text.size() < 7 || t.text[0] != '#')) return t.next;
    return Directive(t);
  }

 private:
  std::size_t Directive(const Token& t);

  std::string_view script_;
  DefineTable& defines_;
  const std::string& scriptPath_;
  const IncludeReader* readFile_;
  IncludeWalk* walk_;
  int depth_;
  bool expectFile_ = false;
};

// What the menu reader alone needs of the directives: to pass over define lines.
struct DefineLineSkipper {
  std::string_view script;
  std::size_t Consumed(const Token& t) {
    if (t.text.size() < 7 || t.text[0] != '#' || !IsDefineDirective(script, t)) return t.next;
    return ReadDefineLine(script, t.next).end;
  }
};
