#include "rcscript/script_text.h"

#include <cstdint>
#include <vector>

#include "base/text_encoding.h"

namespace {

bool IsSlash(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string ScriptTextFromBytes(std::string bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::string text;
    text.reserve((bytes.size() - 2) / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      std::uint16_t unit = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
        std::uint16_t low = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i + 2]) |
                                                       (static_cast<unsigned char>(bytes[i + 3]) << 8));
        // A surrogate pair is one character outside the 8-bit set.
        if (low >= 0xDC00 && low <= 0xDFFF) i += 2;
        text.push_back('?');
        continue;
      }
      text.push_back(Cp1252FromCodePoint(unit));
    }
    return text;
  }
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
      static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF) {
    bytes.erase(0, 3);
  }
  return bytes;
}

std::string FolderOf(const std::string& path) {
  std::size_t i = path.size();
  while (i > 0 && !IsSlash(path[i - 1])) --i;
  if (i == 0) return std::string();
  if (i == 1) return path.substr(0, 1);  // the root folder itself
  return path.substr(0, i - 1);
}

std::string IncludePath(const std::string& includingPath, std::string_view name) {
  bool absolute = !name.empty() && (IsSlash(name[0]) || (name.size() >= 2 && name[1] == ':'));
  std::string folder = FolderOf(includingPath);
  if (absolute || folder.empty()) return std::string(name);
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
  flush();
  std::string key = rooted ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) key.push_back('/');
    key += parts[i];
  }
  return key;
}
