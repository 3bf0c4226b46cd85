// Questions about the open project's scheme list, and what removing the
// current scheme does to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/project_file.h"

// The largest number in the list, the last one given out; a new scheme gets
// this + 1, so that it takes no listed scheme's number whatever order the
// project file lists them in. 0 for an empty list.
std::uint32_t LargestSchemeNumber(const std::vector<SchemeListEntry>& schemes);

// The stored path of the entry with this number; none when no entry has it.
std::optional<std::string> SchemePathOfNumber(const std::vector<SchemeListEntry>& schemes, std::uint32_t number);

// True when an entry's file name part equals the path's file name part,
// letters compared without regard to case.
bool SchemeNameTaken(const std::vector<SchemeListEntry>& schemes, std::string_view path);

// Removing the current scheme: the entry goes, and the scheme selected next
// is the one after it, or the one before it when it was the last.
struct SchemeRemoval {
  std::size_t removedIndex = 0;
  std::uint32_t removedNumber = 0;
  std::uint32_t nextNumber = 0;  // the scheme that becomes current
};

// Plans and carries out the removal of the entry with currentNumber. Gives
// nothing, and leaves the list alone, when no entry has that number or it is
// the only one (a project always keeps one scheme).
std::optional<SchemeRemoval> RemoveSchemeEntry(std::vector<SchemeListEntry>& schemes, std::uint32_t currentNumber);
