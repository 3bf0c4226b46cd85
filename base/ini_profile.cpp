#include "base/ini_profile.h"

#include <array>
#include <cstring>

#include "base/file_read.h"
#include "base/hex_digit.h"
#include "base/safe_write.h"
#include "base/text_encoding.h"

namespace {

constexpr std::size_t npos = std::string::npos;

// The platform counts Ctrl-Z (the old end-of-file mark) as a blank too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

// Gives a view into the same characters, so the result lives no longer than the text passed in.
// Text made up of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, whatever the locale. Bytes above 0x7F pass unchanged, which keeps
// UTF-8 sequences whole but means that accented letters match only in the same case.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The name of a "[name]" line (trimmed, up to the last "]"), or nullopt for
// any other line. A "[" without a closing "]" is an ordinary key line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const std::size_t close = t.rfind(']');
  if (close == npos || close == 0) return std::nullopt;
  // Text after the last "]" is ignored: " [ Main ] ; x" has its "]" at index 7 once trimmed, so
  // the six characters before it give "Main". An inner "]" stays part of the name.
  return Trim(t.substr(1, close - 1));
}

// Both views point into the line that was split, so they must not be used after that line changes.
// A missing value means the line has no "=", while "key=" has a value that is empty.
struct KeyLine {
  std::string_view key;
  std::optional<std::string_view> value;
};

KeyLine SplitKeyLine(std::string_view line) {
  // The first "=" divides the line, so a value may hold more of them: "a = b=c" gives the key "a"
  // and the value "b=c".
  const std::size_t eq = line.find('=');
  if (eq == npos) return {Trim(line), std::nullopt};
  return {Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Takes off one pair of equal quotes at most. The size test keeps a lone quote character from
// counting as both the opening and the closing one.
std::string_view StripQuotes(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// bufferSize includes room for a terminating zero, so 4 keeps at most three characters. Zero is
// handled first because 0 - 1 would wrap round and keep the whole text.
std::string Cut(std::string_view s, std::size_t bufferSize) {
  if (bufferSize == 0) return std::string();
  return std::string(s.substr(0, bufferSize - 1));
}

// The value of a character already known to be a hexadecimal digit:
// '0'-'9' are 0x30-0x39, 'A'-'F' 0x41-0x46, 'a'-'f' 0x61-0x66.
inline unsigned DigitOf(unsigned char c) { return (c & 0xFu) + 9u * (c >> 6); }

inline bool IsHexDigit(unsigned char c) {
  return static_cast<unsigned char>(c - '0') < 10 || static_cast<unsigned char>((c | 0x20) - 'a') < 6;
}

// The size of the block a struct value holds, and its bytes into dest (when
// dest is given and the value is well formed); nullopt when it is malformed.
// A scheme's item table is thousands of digits long: it is checked and
// decoded in place, with no copy of the text or of the bytes, in loops
// without branches that the compiler can widen.
std::optional<std::size_t> DecodeStruct(std::string_view v, unsigned char* dest) {
  if (v.size() < 2 || v.size() % 2 != 0) return std::nullopt;
  const std::size_t size = v.size() / 2 - 1;
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  std::size_t digits = 0;
  for (std::size_t i = 0; i < v.size(); ++i) digits += IsHexDigit(p[i]) ? 1 : 0;
  if (digits != v.size()) return std::nullopt;
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += DigitOf(p[2 * i]) * 16 + DigitOf(p[2 * i + 1]);
  if (static_cast<unsigned char>(sum) != static_cast<unsigned char>(DigitOf(p[2 * size]) * 16 + DigitOf(p[2 * size + 1])))
    return std::nullopt;
  if (dest != nullptr) {
    for (std::size_t i = 0; i < size; ++i)
      dest[i] = static_cast<unsigned char>(DigitOf(p[2 * i]) * 16 + DigitOf(p[2 * i + 1]));
  }
  return size;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) { Parse(text); }

namespace {
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
}  // namespace

// The mark is cut off before parsing and remembered in encoding_, from which FileBytes puts it
// back. Without a mark encoding_ keeps its initial value.
IniDocument IniDocument::FromFileBytes(std::string_view bytes) {
  IniDocument doc;
  if (bytes.substr(0, 2) == kUtf16LeMark) {
    doc.encoding_ = IniEncoding::kUtf16Le;
    doc.Parse(Utf8FromUtf16Le(bytes.substr(2)));
  } else if (bytes.substr(0, 3) == kUtf8Mark) {
    doc.encoding_ = IniEncoding::kUtf8;
    doc.Parse(bytes.substr(3));
  } else {
    doc.Parse(bytes);
  }
  return doc;
}

std::string IniDocument::FileBytes() const {
  switch (encoding_) {
    case IniEncoding::kUtf16Le:
      return std::string(kUtf16LeMark) + Utf16LeFromUtf8(Text());
    case IniEncoding::kUtf8:
      return std::string(kUtf8Mark) + Text();
    case IniEncoding::kAnsi:
      break;
  }
  return Text();
}

// Callers' text is taken as code page 1252 when the lines are UTF-8. Names must pass through here
// before they are compared with stored lines, or a non-ASCII name would not match.
std::string IniDocument::In(std::string_view text) const {
  return encoding_ == IniEncoding::kAnsi ? std::string(text) : Utf8FromCp1252(text);
}

std::string IniDocument::Out(std::string_view text) const {
  return encoding_ == IniEncoding::kAnsi ? std::string(text) : Cp1252FromUtf8(text);
}

void IniDocument::Parse(std::string_view text) {
  lines_.clear();
  // A line ends at a carriage return, a line feed, or the pair. The next of
  // each is looked for only once the scan has passed the last one found, so
  // a file with only one kind of line end is still read in one pass.
  const char* data = text.data();
  const std::size_t size = text.size();
  auto next = [&](char c, std::size_t from) {
    const void* at = from < size ? std::memchr(data + from, c, size - from) : nullptr;
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - data) : npos;
  };
  std::size_t nextCr = next('\r', 0), nextLf = next('\n', 0);
  std::size_t pos = 0;
  while (pos < size) {
    if (nextCr != npos && nextCr < pos) nextCr = next('\r', pos);
    if (nextLf != npos && nextLf < pos) nextLf = next('\n', pos);
    const std::size_t stop = nextCr < nextLf ? nextCr : nextLf;
    if (stop == npos) {
      lines_.push_back({std::string(text.substr(pos)), ""});
      break;
    }
    std::size_t next = stop + 1;
    if (text[stop] == '\r' && next < size && text[next] == '\n') ++next;
    lines_.push_back({std::string(text.substr(pos, stop - pos)), std::string(text.substr(stop, next - stop))});
    pos = next;
  }
}

std::string IniDocument::Text() const {
  std::size_t size = 0;
  for (const Line& l : lines_) size += l.text.size() + l.end.size();
  std::string out;
  out.reserve(size);
  for (const Line& l : lines_) {
    out += l.text;
    out += l.end;
  }
  return out;
}

// The nameless part before the first header counts as the section "", as on
// the platform; header indexes are returned as they are, the preamble as the
// pseudo index npos - 1 so that its body starts at line 0.
static constexpr std::size_t kPreamble = npos - 1;

// Gives the first header of that name, or npos when there is none. A blank name gives kPreamble,
// which is no index into lines_, so callers must test for it before they add one to reach the
// body.
std::size_t IniDocument::FindSection(std::string_view section) const {
  if (Trim(section).empty()) return kPreamble;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (auto name = HeaderName(lines_[i].text); name && SameName(*name, Trim(section))) return i;
  }
  return npos;
}

// The result is one past the section's last line. The header must not be npos: adding one would
// wrap to 0 and search from the top of the file.
std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header == kPreamble ? 0 : header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i].text)) ++i;
  return i;
}

// The first matching line wins, even if it has no "=". Comment lines are not skipped, but their
// key starts with ";", so ";x=1" matches ";x" and not "x".
std::size_t IniDocument::FindKey(std::size_t header, std::string_view key) const {
  const std::size_t begin = header == kPreamble ? 0 : header + 1;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = begin; i < end; ++i) {
    // Without this an empty key name would match a blank line.
    if (Trim(lines_[i].text).empty()) continue;
    if (SameName(SplitKeyLine(lines_[i].text).key, Trim(key))) return i;
  }
  return npos;
}

// The first line that has an end decides for the whole document, so added lines look like the
// rest. The reference may point into lines_ and does not outlast a change to it.
const std::string& IniDocument::NewLineEnd() const {
  static const std::string crlf = "\r\n";
  for (const Line& l : lines_) {
    if (!l.end.empty()) return l.end;
  }
  return crlf;
}

// The value comes back trimmed but with its quotes, which ReadString and ReadInt take off
// themselves.
std::optional<std::string> IniDocument::RawValue(std::string_view section, std::string_view key) const {
  auto value = StoredValue(In(section), In(key));
  if (value && encoding_ != IniEncoding::kAnsi) *value = Out(*value);
  return value;
}

// As RawValue, with names and value in the lines' own text.
std::optional<std::string> IniDocument::StoredValue(std::string_view section, std::string_view key) const {
  const std::optional<std::string_view> value = StoredView(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

// The same, without a copy; valid until the document changes.
std::optional<std::string_view> IniDocument::StoredView(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  const std::size_t line = FindKey(header, key);
  if (line == npos) return std::nullopt;
  return SplitKeyLine(lines_[line].text).value;
}

// A key that is present with an empty value gives an empty string, not the default. The default is
// cut to the buffer as well, but keeps its quotes.
std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize) const {
  const auto raw = RawValue(section, key);
  if (!raw) return Cut(defaultValue, bufferSize);
  return Cut(StripQuotes(*raw), bufferSize);
}

// Reads an optional sign and then digits up to the first other character: "12px" gives 12 and
// "abc" gives 0, not the default, which serves a missing or empty value. Arithmetic wraps at 32
// bits, so "-1" gives 4294967295 and "4294967297" gives 1.
std::uint32_t IniDocument::ReadInt(std::string_view section, std::string_view key,
                                   std::uint32_t defaultValue) const {
  const auto raw = RawValue(section, key);
  if (!raw) return defaultValue;
  std::string_view v = StripQuotes(*raw);
  if (v.empty()) return defaultValue;
  bool negative = false;
  if (v.front() == '+' || v.front() == '-') {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  std::uint32_t value = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');
  }
  return negative ? 0u - value : value;
}

// A struct value is hexadecimal digits only, which every encoding stores
// alike: it is decoded from the line's own text. A value with any other
// character is malformed in either form.
bool IniDocument::ReadStruct(std::string_view section, std::string_view key, void* dest,
                             std::size_t size) const {
  const auto raw = StoredView(In(section), In(key));
  if (!raw || raw->size() != 2 * size + 2) return false;
  return DecodeStruct(*raw, static_cast<unsigned char*>(dest)).has_value();
}

std::optional<std::size_t> IniDocument::StructSize(std::string_view section, std::string_view key) const {
  const auto raw = StoredView(In(section), In(key));
  if (!raw) return std::nullopt;
  return DecodeStruct(*raw, nullptr);
}

// Lines come in file order with repeated keys kept, but only from the first section of that name.
// A line without "=" is listed with no value.
std::vector<IniSectionLine> IniDocument::ReadSection(std::string_view section) const {
  std::vector<IniSectionLine> out;
  const std::size_t header = FindSection(In(section));
  if (header == npos) return out;
  const std::size_t begin = header == kPreamble ? 0 : header + 1;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = begin; i < end; ++i) {
    if (Trim(lines_[i].text).empty()) continue;
    const KeyLine kl = SplitKeyLine(lines_[i].text);
    if (!kl.key.empty() && kl.key.front() == ';') continue;  // a comment
    IniSectionLine line;
    line.key = Out(kl.key);
    if (kl.value) line.value = Out(*kl.value);
    out.push_back(std::move(line));
  }
  return out;
}

// Replaces the key's line if there is one, else adds a line to the section, else adds the section
// at the end of the document. The value is stored without quotes being added, so blanks at its
// ends are lost when it is read back.
void IniDocument::WriteString(std::string_view sectionText, std::string_view keyText,
                              std::string_view valueText) {
  const std::string sectionStored = In(sectionText);
  const std::string keyStored = In(keyText);
  const std::string valueStored = In(valueText);
  const std::string_view section = sectionStored;
  const std::string_view value = valueStored;
  const std::string_view name = Trim(keyStored);
  std::size_t header = FindSection(section);
  if (header != npos) {
    const std::size_t line = FindKey(header, name);
    if (line != npos) {
      // Keeps the key as the file spells it.
      const std::string existing(SplitKeyLine(lines_[line].text).key);
      // Only the text is set, so the line keeps its own line end. Blanks around the old "=" go:
      // "Key = 1" becomes "Key=2".
      lines_[line].text = existing + "=" + std::string(value);
      return;
    }
  }
  // This must be a copy, since the inserts below can move the string that NewLineEnd refers to.
  const std::string end = NewLineEnd();
  std::size_t at;
  if (header == npos) {
    at = lines_.size();
    // A last line without an end would otherwise run together with the new header.
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{"[" + std::string(Trim(section)) + "]", end});
    header = at++;
  } else {
    // After the section's last line that is not blank, so that the blank
    // lines that part it from the next section stay where they are.
    const std::size_t begin = header == kPreamble ? 0 : header + 1;
    // With "[A]", "x=1", a blank line and "[B]" at 0 to 3, the end is 3 and the loop steps back to
    // 2, so the new key lands right below "x=1".
    at = SectionEnd(header);
    while (at > begin && Trim(lines_[at - 1].text).empty()) --at;
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = end;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                Line{std::string(name) + "=" + std::string(value), end});
}

void IniDocument::WriteStruct(std::string_view section, std::string_view key, const void* data,
                              std::size_t size) {
  WriteString(section, key, EncodeProfileStruct(data, size));
}

// Removes one line at most, together with its line end. The header stays even when its section is
// left empty, and a second line with the same key then becomes the one that reads find.
void IniDocument::DeleteKey(std::string_view sectionText, std::string_view keyText) {
  const std::string sectionStored = In(sectionText);
  const std::string keyStored = In(keyText);
  const std::string_view section = sectionStored;
  const std::string_view key = keyStored;
  // Like the platform, a key that the first section of the name lacks is
  // looked for in later sections of the same name.
  if (Trim(section).empty()) {
    if (const std::size_t line = FindKey(kPreamble, key); line != npos) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    }
    return;
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = HeaderName(lines_[i].text);
    if (!name || !SameName(*name, Trim(section))) continue;
    // Returning at once matters: the erase has shifted the lines after it, and further copies of
    // the key are meant to stay.
    if (const std::size_t line = FindKey(i, key); line != npos) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
      return;
    }
  }
}

// The counterpart of DecodeStruct. The bytes 1 and 255 give "01FF" and then "00" for their sum
// 256; HexDigitChar uses only the low four bits, so the sum needs no cutting down. No bytes at all
// give "00".
std::string EncodeProfileStruct(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string out;
  out.reserve(2 * size + 2);
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) {
    out += HexDigitChar(bytes[i] >> 4);
    out += HexDigitChar(bytes[i]);
    sum += bytes[i];
  }
  out += HexDigitChar(sum >> 4);
  out += HexDigitChar(sum);
  return out;
}

// A missing file counts as an empty document and as success, which lets a first write create it.
// On any other failure *document is left as it was.
bool LoadIniFile(const std::string& path, IniDocument* document, std::string* error) {
  std::string text;
  const FileReadStatus status = ReadWholeFile(path, kMaxProfileFileBytes, &text);
  if (status == FileReadStatus::kNotFound) {
    *document = IniDocument();
    return true;
  }
  if (status != FileReadStatus::kOk) {
    if (error) *error = std::string("cannot be read (") + FileReadStatusText(status) + ")";
    return false;
  }
  *document = IniDocument::FromFileBytes(text);
  return true;
}

bool SaveIniFile(const std::string& path, const IniDocument& document, std::string* error) {
  return WriteFileSafely(path, document.FileBytes(), error);
}

namespace ini {
namespace {

IniDocument LoadForReading(const std::string& path) {
  IniDocument doc;
  if (!LoadIniFile(path, &doc)) return IniDocument();  // unreadable reads as empty, like a missing file
  return doc;
}

// Unlike LoadForReading, this stops when the file cannot be read; editing an empty document
// instead would replace the real contents on saving.
template <typename Edit>
bool EditFile(const std::string& path, std::string* error, Edit edit) {
  IniDocument doc;
  if (!LoadIniFile(path, &doc, error)) return false;
  const std::string before = doc.Text();
  edit(doc);
  if (doc.Text() == before) return true;  // nothing changed, nothing to write
  return SaveIniFile(path, doc, error);
}

}  // namespace

std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  return LoadForReading(path).ReadString(section, key, defaultValue, bufferSize);
}

std::uint32_t ReadInt(const std::string& path, std::string_view section, std::string_view key,
                      std::uint32_t defaultValue) {
  return LoadForReading(path).ReadInt(section, key, defaultValue);
}

bool ReadStruct(const std::string& path, std::string_view section, std::string_view key, void* dest,
                std::size_t size) {
  return LoadForReading(path).ReadStruct(section, key, dest, size);
}

std::vector<IniSectionLine> ReadSection(const std::string& path, std::string_view section) {
  return LoadForReading(path).ReadSection(section);
}

bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value, std::string* error) {
  return EditFile(path, error, [&](IniDocument& d) { d.WriteString(section, key, value); });
}

bool WriteStruct(const std::string& path, std::string_view section, std::string_view key, const void* data,
                 std::size_t size, std::string* error) {
  return EditFile(path, error, [&](IniDocument& d) { d.WriteStruct(section, key, data, size); });
}

// Deleting a key that is not there succeeds without writing, so a missing file is not created by
// it.
bool DeleteKey(const std::string& path, std::string_view section, std::string_view key, std::string* error) {
  return EditFile(path, error, [&](IniDocument& d) { d.DeleteKey(section, key); });
}

}  // namespace ini
