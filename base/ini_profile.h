// INI profile files as the platform's profile functions read and write them:
// "[section]" lines, "key=value" lines, names compared without regard to case.
//
// Reading follows the platform: surrounding blanks are trimmed, a value wholly
// inside double or single quotes loses them, only the first section of a name
// counts, the first key of a name wins, a line without "=" names a key without
// a value, and a text read comes back cut to the caller's buffer.
//
// Writing edits the text in place, so comments, blank lines and the order of
// everything else stay as they were; a file is always replaced as a whole by
// the crash-safe writer (base/safe_write.h), never left half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The buffer that the system's text reads use: at most 259 characters come back.
constexpr std::size_t kProfileBufferSize = 260;

// One line of a section as the platform's section read gives it: "key=value"
// (both trimmed, quotes kept), or the bare key for a line without "=".
struct IniSectionLine {
  std::string key;
  std::optional<std::string> value;  // nullopt for a line without "="
  std::string Text() const { return value ? key + "=" + *value : key; }
};

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view text);

  // The whole text, as it would be written to the file.
  std::string Text() const;
  bool Empty() const { return lines_.empty(); }

  // The trimmed value of a key, quotes kept; nullopt when the section or the
  // key is missing or the key's line has no "=".
  std::optional<std::string> RawValue(std::string_view section, std::string_view key) const;

  // A text value (quotes stripped), cut to bufferSize - 1 characters;
  // defaultValue (cut the same way) when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                         std::size_t bufferSize = kProfileBufferSize) const;

  // An optional sign and the decimal digits at the start of the value, taken
  // modulo 2^32; 0 when the value starts otherwise; defaultValue when the key
  // is missing or its value is empty.
  std::uint32_t ReadInt(std::string_view section, std::string_view key, std::uint32_t defaultValue) const;

  // A fixed block in the struct form: two hex digits per byte and a check
  // byte (the low byte of the bytes' sum). Fills dest and gives true only when
  // the value holds exactly size bytes and the check byte matches; otherwise
  // gives false and leaves dest untouched.
  bool ReadStruct(std::string_view section, std::string_view key, void* dest, std::size_t size) const;

  // The size of the block a struct value holds, when it is well formed (even
  // length, hex digits only, check byte right); lets a reader learn how much
  // a value really holds before it trusts a count stored elsewhere.
  std::optional<std::size_t> StructSize(std::string_view section, std::string_view key) const;

  // Every key line of the section in file order (comment lines starting with
  // ";" and blank lines left out); empty when the section is missing.
  std::vector<IniSectionLine> ReadSection(std::string_view section) const;

  // Sets a key's value: its line is rewritten where it stands, or a new line
  // goes after the section's last line, or a new section at the end.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteStruct(std::string_view section, std::string_view key, const void* data, std::size_t size);
  // Removes the key's line; nothing happens when there is none.
  void DeleteKey(std::string_view section, std::string_view key);

 private:
  struct Line {
    std::string text;  // without the line end
    std::string end;   // "\r\n", "\n", "\r" or "" for a last line without one
  };

  // Index of the first header line with that name, or npos; kPreamble for the
  // nameless part before the first header.
  std::size_t FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;  // index after its last line
  std::size_t FindKey(std::size_t header, std::string_view key) const;
  const std::string& NewLineEnd() const;

  std::vector<Line> lines_;
};

// Struct encoding on its own: "0102FF02" for the bytes 01 02 FF.
std::string EncodeProfileStruct(const void* data, std::size_t size);

// Profile files larger than this are refused rather than read into memory:
// the biggest real one (a scheme of 65535 items) is about 1 MB.
constexpr std::uint64_t kMaxProfileFileBytes = 64ull * 1024 * 1024;

// The file side. A missing file reads as an empty one. Loading fails (false,
// with a reason) only when the file exists but cannot be read; a writer must
// then stop rather than replace what it could not read.
bool LoadIniFile(const std::string& path, IniDocument* document, std::string* error = nullptr);
bool SaveIniFile(const std::string& path, const IniDocument& document, std::string* error = nullptr);

// One read or one write on a file, like the platform's profile functions.
// Each write reaches the file before it returns; a failed write gives false
// and a reason, and leaves the file as it was.
namespace ini {
std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize = kProfileBufferSize);
std::uint32_t ReadInt(const std::string& path, std::string_view section, std::string_view key,
                      std::uint32_t defaultValue);
bool ReadStruct(const std::string& path, std::string_view section, std::string_view key, void* dest,
                std::size_t size);
std::vector<IniSectionLine> ReadSection(const std::string& path, std::string_view section);

bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value, std::string* error = nullptr);
bool WriteStruct(const std::string& path, std::string_view section, std::string_view key, const void* data,
                 std::size_t size, std::string* error = nullptr);
bool DeleteKey(const std::string& path, std::string_view section, std::string_view key,
               std::string* error = nullptr);
}  // namespace ini
