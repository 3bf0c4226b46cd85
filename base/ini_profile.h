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
//
// Encodings, as the platform's profile functions take them: a file that starts
// with the byte order mark of UTF-16LE (FF FE) or of UTF-8 (EF BB BF) is read
// as Unicode, anything else as 8-bit text. Names and values pass in and out as
// 8-bit text (Windows-1252; characters it lacks read as '?'), and an edited
// file is written back in its own encoding with its mark, every line that was
// not edited exactly as it was.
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

enum class IniEncoding {
  kAnsi,     // 8-bit text, taken byte for byte
  kUtf8,     // UTF-8 with its byte order mark
  kUtf16Le,  // UTF-16LE with its byte order mark
};

class IniDocument {
 public:
  IniDocument() = default;
  // 8-bit text, as it stands.
  explicit IniDocument(std::string_view text);
  // A file's bytes, in whichever encoding its byte order mark says.
  static IniDocument FromFileBytes(std::string_view bytes);

  // The whole text without a byte order mark: 8-bit text, or UTF-8 for a
  // Unicode file.
  std::string Text() const;
  // The bytes of the file, in its own encoding and with its mark.
  std::string FileBytes() const;
  IniEncoding Encoding() const { return encoding_; }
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
  void Parse(std::string_view text);
  // Names and values between the callers' 8-bit text and the lines' text.
  std::string In(std::string_view text) const;
  std::string Out(std::string_view text) const;
  std::optional<std::string> StoredValue(std::string_view section, std::string_view key) const;
  std::optional<std::string_view> StoredView(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
  IniEncoding encoding_ = IniEncoding::kAnsi;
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
