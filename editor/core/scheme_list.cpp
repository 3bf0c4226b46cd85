#include "editor/core/scheme_list.h"

#include "editor/core/text_compare.h"

std::uint32_t LargestSchemeNumber(const std::vector<SchemeListEntry>& schemes) {
  std::uint32_t largest = 0;
  for (const SchemeListEntry& entry : schemes) largest = entry.number > largest ? entry.number : largest;
  return largest;
}

std::optional<std::string> SchemePathOfNumber(const std::vector<SchemeListEntry>& schemes, std::uint32_t number) {
  for (const SchemeListEntry& entry : schemes) {
    if (entry.number == number) return entry.path;
  }
  return std::nullopt;
}

bool SchemeNameTaken(const std::vector<SchemeListEntry>& schemes, std::string_view path) {
  // Folders are ignored, so files of the same name in two different folders clash.
  const std::string name = FileNameOfPath(path);
  for (const SchemeListEntry& entry : schemes) {
    if (EqualsIgnoringCase(FileNameOfPath(entry.path), name)) return true;
  }
  return false;
}

std::optional<SchemeRemoval> RemoveSchemeEntry(std::vector<SchemeListEntry>& schemes, std::uint32_t currentNumber) {
  if (schemes.size() < 2) return std::nullopt;
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    if (schemes[i].number != currentNumber) continue;
    SchemeRemoval removal;
    removal.removedIndex = i;
    removal.removedNumber = currentNumber;
    // The neighbour is read before the erase shifts the entries. With numbers 1, 2, 5, removing 5
    // gives 2 and removing 2 gives 5; i - 1 is valid because at least two entries exist.
    removal.nextNumber = i + 1 == schemes.size() ? schemes[i - 1].number : schemes[i + 1].number;
    schemes.erase(schemes.begin() + static_cast<std::ptrdiff_t>(i));
    return removal;
  }
  return std::nullopt;
}
