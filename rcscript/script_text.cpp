#include "rcscript/script_text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool IsSlash(char c) { return c == '/' || c == '\\'; }

unsigned char Byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

// UTF-16 text as characters of the basic plane: a surrogate pair (or a lone
// surrogate) is one character the 8-bit text cannot hold, U+FFFD.
std::u16string Utf16Units(std::string_view bytes, std::size_t from, bool bigEndian) {
  std::u16string units;
  units.reserve((bytes.size() - from) / 2);
  auto unitAt = [&](std::size_t i) {
    return static_cast<char16_t>(bigEndian ? (Byte(bytes, i) << 8 | Byte(bytes, i + 1))
                                           : (Byte(bytes, i) | Byte(bytes, i + 1) << 8));
  };
  // An odd byte at the end forms no unit and is dropped.
  for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
    char16_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      // The second half is read only when both its bytes are there. When it is no low surrogate, i
      // stays put, so the next round reads that unit as a character of its own.
      if (unit <= 0xDBFF && i + 3 < bytes.size()) {
        char16_t low = unitAt(i + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) i += 2;
      }
      // No surrogate ever leaves this function, and the Windows NarrowText relies on that when it
      // cuts its input into pieces.
      unit = 0xFFFD;
    }
    units.push_back(unit);
  }
  return units;
}

// UTF-8 text as characters of the basic plane; a byte that starts no valid
// sequence, and a character beyond the plane, become U+FFFD.
std::u16string Utf8Units(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      units.push_back(c);
      ++i;
      continue;
    }
    // Continuation bytes (0x80 to 0xBF) and the leads 0xC0 and 0xC1 get 0. The test for 3 also
    // lets 0xF5 and above through, which the next line takes back.
    int length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (c >= 0xF5) length = 0;
    std::uint32_t cp = length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    // A sequence cut off by the end of the text fails here, before its missing bytes could be
    // read.
    bool ok = length > 0 && i + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const unsigned char t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
      cp = cp << 6 | (t & 0x3F);
    }
    // Over-long forms and surrogates are no characters.
    if (ok && ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
      ok = false;
    if (!ok) {
      units.push_back(0xFFFD);
      // Only one byte is given up, so a valid character right after a broken sequence survives: E2
      // 82 41 gives U+FFFD twice, then A.
      ++i;
      continue;
    }
    units.push_back(cp > 0xFFFF ? char16_t(0xFFFD) : static_cast<char16_t>(cp));
    i += length;
  }
  return units;
}

// Where the next "#pragma code_page(N)" line starts at or after from, with N;
// npos when there is none.
std::size_t NextCodePagePragma(std::string_view text, std::size_t from, long* codePage, std::size_t* lineEnd) {
  for (;;) {
    std::size_t at = text.find("code_page", from);
    if (at == std::string_view::npos) return at;
    // Moving past the word first lets every continue below go on searching without finding the
    // same place again.
    from = at + 9;
    // "#pragma" before it on the same line, and "(digits)" after it.
    std::size_t lineStart = text.find_last_of("\r\n", at);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::string_view before = text.substr(lineStart, at - lineStart);
    std::size_t hash = before.find_first_not_of(" \t");
    if (hash == std::string_view::npos || before.compare(hash, 7, "#pragma") != 0) continue;
    std::size_t p = from;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    if (p >= text.size() || text[p] != '(') continue;
    ++p;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    // At most nine digits are taken, so n stays within a 32-bit long.
    long n = 0;
    std::size_t digits = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9' && p - digits < 9) n = n * 10 + (text[p++] - '0');
    if (p == digits) continue;
    *codePage = n;
    std::size_t end = text.find_first_of("\r\n", p);
    *lineEnd = end == std::string_view::npos ? text.size() : end;
    return lineStart;
  }
}

}  // namespace

std::string_view ScriptTextOf(std::string_view bytes, std::string* converted) {
  converted->clear();
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xFE) return *converted = NarrowText(Utf16Units(bytes, 2, false));
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFE && Byte(bytes, 1) == 0xFF) return *converted = NarrowText(Utf16Units(bytes, 2, true));
  if (bytes.size() >= 3 && Byte(bytes, 0) == 0xEF && Byte(bytes, 1) == 0xBB && Byte(bytes, 2) == 0xBF)
    return *converted = NarrowText(Utf8Units(bytes.substr(3)));
  // Text after "#pragma code_page(65001)" is UTF-8, up to a pragma naming
  // another code page; the rest is taken byte for byte.
  std::string_view text = bytes;
  long codePage = 0;
  std::size_t lineEnd = 0;
  std::size_t at = NextCodePagePragma(text, 0, &codePage, &lineEnd);
  // The caller's own bytes come back and *converted stays empty.
  if (at == std::string_view::npos) return bytes;
  std::string& out = *converted;
  out.reserve(bytes.size());
  std::size_t done = 0;
  bool utf8 = false;
  while (at != std::string_view::npos) {
    std::string_view part = text.substr(done, lineEnd - done);
    if (utf8) {
      out += NarrowText(Utf8Units(part));
    } else {
      out.append(part.data(), part.size());
    }
    done = lineEnd;
    utf8 = codePage == 65001;
    at = NextCodePagePragma(text, lineEnd, &codePage, &lineEnd);
  }
  std::string_view rest = text.substr(done);
  if (utf8) {
    out += NarrowText(Utf8Units(rest));
  } else {
    out.append(rest.data(), rest.size());
  }
  return out;
}

std::string ScriptTextFromBytes(std::string bytes) {
  std::string converted;
  // With no conversion this views bytes itself, which the pointer comparison below detects.
  const std::string_view text = ScriptTextOf(bytes, &converted);
  // A text taken byte for byte is the bytes themselves: no copy.
  if (text.data() == bytes.data() && text.size() == bytes.size()) return bytes;
  return converted;
}

std::string FolderOf(const std::string& path) {
  std::size_t i = path.size();
  while (i > 0 && !IsSlash(path[i - 1])) --i;
  if (i == 0) return std::string();
  // For "/app.rc", cutting the separator would leave "", which means no folder at all.
  if (i == 1) return path.substr(0, 1);  // the root folder itself
  return path.substr(0, i - 1);
}

std::string IncludePath(const std::string& includingPath, std::string_view name) {
  bool absolute = !name.empty() && (IsSlash(name[0]) || (name.size() >= 2 && name[1] == ':'));
  std::string folder = FolderOf(includingPath);
  if (absolute || folder.empty()) return std::string(name);
  // A backslash joins only when the folder uses backslashes alone: "C:\app\res" and "ids.h" give
  // "C:\app\res\ids.h".
  char joiner = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? '\\' : '/';
  if (!IsSlash(folder.back())) folder.push_back(joiner);
  folder.append(name.data(), name.size());
  return folder;
}

std::string PathKey(const std::string& path) {
  std::vector<std::string> parts;
  bool rooted = !path.empty() && IsSlash(path[0]);
  std::string part;
  auto flush = [&]() {
    if (part == "..") {
      // A ".." removes the part before it, so "res/../inc//ids.h" becomes "inc/ids.h". With
      // nothing left to remove, a relative path keeps it ("../a"), while a rooted one drops it
      // ("/../a" gives "/a").
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (char c : path) {
    if (IsSlash(c)) {
      flush();
    } else {
#ifdef _WIN32
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
#endif
      part.push_back(c);
    }
  }
  // The last part has no slash after it to trigger this, so without the call the file name would
  // be missing from the key.
  flush();
  std::string key = rooted ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) key.push_back('/');
    key += parts[i];
  }
  return key;
}
