/*
 * Walks through the bytes of a compiled .res file one resource at a time and collects the menus,
 * skipping other resources by their size. ReadResMenus checks the sizes in each header, then hands
 * a Reader confined to that menu's data to one of two recursive functions, for classic or extended
 * menus. A Reader that runs out of bytes stays failed and returns zeros, so callers check ok()
 * after a group of reads, before they keep an entry.
 */
#include "cli/tests/res_reader.h"

#include "rcscript/script_text.h"

namespace {

// A little-endian cursor over [begin, end). It holds a reference to the bytes, so they have to
// outlive it.
class Reader {
 public:
  Reader(const std::string& bytes, std::size_t begin, std::size_t end) : b_(bytes), pos_(begin), end_(end) {}
  bool ok() const { return ok_; }
  std::size_t pos() const { return pos_; }
  bool AtEnd() const { return pos_ >= end_; }
  std::uint16_t Word() {
    if (pos_ + 2 > end_) return Fail();
    std::uint16_t v = static_cast<std::uint16_t>(U8(pos_) | (U8(pos_ + 1) << 8));
    pos_ += 2;
    return v;
  }
  std::uint32_t Dword() {
    std::uint32_t lo = Word();
    std::uint32_t hi = Word();
    return lo | (hi << 16);
  }
  // A NUL-terminated UTF-16 string, as 8-bit text.
  std::string WideString() {
    // The byte order mark goes first so that ScriptTextFromBytes takes the bytes as UTF-16.
    std::string utf16 = "\xFF\xFE";
    for (;;) {
      std::uint16_t c = Word();
      if (!ok_ || c == 0) break;
      utf16.push_back(static_cast<char>(c & 0xFF));
      utf16.push_back(static_cast<char>(c >> 8));
    }
    return ScriptTextFromBytes(utf16);
  }
  // Aligns relative to base, not to the file. This may step past the end, in which case the next
  // read fails.
  void AlignTo4(std::size_t base) {
    while ((pos_ - base) % 4 != 0) ++pos_;
  }
  void Seek(std::size_t pos) { pos_ = pos; }

 private:
  unsigned U8(std::size_t i) const { return static_cast<unsigned char>(b_[i]); }
  // ok_ is never set back, so a later Seek cannot hide the failure.
  std::uint16_t Fail() {
    ok_ = false;
    pos_ = end_;
    return 0;
  }
  const std::string& b_;
  std::size_t pos_, end_;
  bool ok_ = true;
};

// A type or name: 0xFFFF and a number, or a UTF-16 string.
void ReadNameOrId(Reader& r, bool* isNumber, std::uint32_t* number, std::string* name) {
  // A string has no marker of its own; its first word is read as a test and has to be read again.
  std::size_t start = r.pos();
  if (r.Word() == 0xFFFF) {
    *isNumber = true;
    *number = r.Word();
    return;
  }
  r.Seek(start);
  *isNumber = false;
  *name = r.WideString();
}

// Adds a popup before its children, so the list is in the order of the menu and level alone tells
// the nesting.
bool ReadMenuItems(Reader& r, int level, std::vector<ResMenuEntry>* out) {
  for (;;) {
    std::uint16_t option = r.Word();
    ResMenuEntry e{level, 0, (option & 0x10) != 0, false, {}};
    if (!e.isPopup) e.id = r.Word();
    e.text = r.WideString();
    if (!r.ok()) return false;
    // The end flag 0x80 is masked out, since a separator may be the last item of its level.
    e.isSeparator = !e.isPopup && e.id == 0 && e.text.empty() && (option & ~0x80) == 0;
    out->push_back(e);
    if (e.isPopup && !ReadMenuItems(r, level + 1, out)) return false;
    if (option & 0x80) return true;  // MF_END: the last item of this level
  }
}

bool ReadMenuExItems(Reader& r, std::size_t base, int level, std::vector<ResMenuEntry>* out) {
  for (;;) {
    r.AlignTo4(base);
    std::uint32_t type = r.Dword();
    r.Dword();  // state
    std::uint32_t id = r.Dword();
    std::uint16_t resInfo = r.Word();
    ResMenuEntry e{level, id, (resInfo & 0x01) != 0, (type & 0x800) != 0, r.WideString()};
    if (!r.ok()) return false;
    out->push_back(e);
    if (e.isPopup) {
      r.AlignTo4(base);
      r.Dword();  // help id
      if (!ReadMenuExItems(r, base, level + 1, out)) return false;
    }
    if (resInfo & 0x80) return true;
  }
}

}  // namespace

bool ReadResMenus(const std::string& bytes, std::vector<ResMenu>* menus, std::string* error) {
  std::size_t pos = 0;
  // Fewer than 8 bytes cannot hold the two sizes and end the walk.
  while (pos + 8 <= bytes.size()) {
    Reader head(bytes, pos, bytes.size());
    std::uint32_t dataSize = head.Dword();
    std::uint32_t headerSize = head.Dword();
    bool typeIsNumber = false, nameIsNumber = false;
    std::uint32_t type = 0, nameNumber = 0;
    std::string typeName, name;
    ReadNameOrId(head, &typeIsNumber, &type, &typeName);
    ReadNameOrId(head, &nameIsNumber, &nameNumber, &name);
    if (!head.ok() || headerSize < 8 || pos + headerSize + dataSize > bytes.size()) {
      *error = "damaged resource header at offset " + std::to_string(pos);
      return false;
    }
    std::size_t data = pos + headerSize;
    if (typeIsNumber && type == 4 && dataSize > 0) {
      ResMenu menu;
      menu.nameIsNumber = nameIsNumber;
      menu.nameNumber = nameNumber;
      menu.name = name;
      Reader r(bytes, data, data + dataSize);
      std::uint16_t version = r.Word();
      std::uint16_t offset = r.Word();
      bool good;
      if (version == 1) {
        menu.extended = true;
        // The offset counts from behind the two words just read: 4 leads to data + 8.
        r.Seek(data + 4 + offset);
        good = r.AtEnd() || ReadMenuExItems(r, data, 1, &menu.entries);
      } else {
        r.Seek(data + 4 + offset);
        good = r.AtEnd() || ReadMenuItems(r, 1, &menu.entries);
      }
      if (!good) {
        *error = "damaged menu " + (nameIsNumber ? std::to_string(nameNumber) : name);
        return false;
      }
      menus->push_back(std::move(menu));
    }
    pos = data + dataSize;
    // Resources start at multiples of 4: 42 becomes 44, and 44 stays.
    pos = (pos + 3) & ~static_cast<std::size_t>(3);
  }
  return true;
}
