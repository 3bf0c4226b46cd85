// The Windows programs' 8-bit text: the system's code page, as the menus
// and the tree show their texts.
#include <windows.h>

#include <climits>

#include "rcscript/script_text.h"

std::string NarrowText(const std::u16string& units) {
  std::string text;
  const wchar_t* wide = reinterpret_cast<const wchar_t*>(units.data());
  std::size_t done = 0;
  // In pieces, so that no length passes what an int can count.
  constexpr std::size_t kPiece = 1u << 24;
  while (done < units.size()) {
    std::size_t n = units.size() - done < kPiece ? units.size() - done : kPiece;
    // A piece never ends between the two halves of a pair: the input holds none.
    int need = WideCharToMultiByte(CP_ACP, 0, wide + done, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
    if (need <= 0) {
      text.append(n, '?');
    } else {
      std::size_t at = text.size();
      text.resize(at + static_cast<std::size_t>(need));
      WideCharToMultiByte(CP_ACP, 0, wide + done, static_cast<int>(n), &text[at], need, nullptr, nullptr);
    }
    done += n;
  }
  return text;
}
