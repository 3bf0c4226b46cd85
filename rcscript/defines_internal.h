// What ReadDefines and the one-pass loader share about following includes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "rcscript/defines.h"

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
